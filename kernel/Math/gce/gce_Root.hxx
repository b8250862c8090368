#ifndef gce_Root_HeaderFile
#define gce_Root_HeaderFile

#include <Standard_TypeDef.hxx>
#include <gce_ErrorType.hxx>

//! Base of the makers: whether the construction is done, and why not.
//! Inputs that are NaN or infinite make a maker not done.
class gce_Root
{
public:
  Standard_Boolean IsDone() const { return myStatus == gce_Done; }
  gce_ErrorType Status() const { return myStatus; }

protected:
  gce_ErrorType myStatus = gce_Done;
};

#endif
