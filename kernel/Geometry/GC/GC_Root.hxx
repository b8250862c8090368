#ifndef GC_Root_HeaderFile
#define GC_Root_HeaderFile

#include <gce_ErrorType.hxx>
#include <Standard_TypeDef.hxx>

//! Base of the makers of Geom curves and surfaces: whether the construction
//! is done and why not (the gce reasons). Inputs that are NaN or infinite make
//! a maker not done.
class GC_Root
{
public:
  Standard_Boolean IsDone() const { return myStatus == gce_Done; }
  gce_ErrorType Status() const { return myStatus; }

protected:
  gce_ErrorType myStatus = gce_Done;
};

#endif
