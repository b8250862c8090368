#ifndef GCE2d_Root_HeaderFile
#define GCE2d_Root_HeaderFile

#include <gce_ErrorType.hxx>
#include <Standard_TypeDef.hxx>

//! Base of the makers of Geom2d curves and transformations.
class GCE2d_Root
{
public:
  Standard_Boolean IsDone() const { return myStatus == gce_Done; }
  gce_ErrorType Status() const { return myStatus; }

protected:
  gce_ErrorType myStatus = gce_Done;
};

#endif
