#ifndef PmiController_HeaderFile
#define PmiController_HeaderFile

#include <Standard_Transient.hxx>
#include <Standard_Type.hxx>

//! The PMI controller of the view. The PMI layer is not part of this build:
//! the application item holds an empty controller, so that documents with
//! PMI open with their shapes only.
class PmiController : public Standard_Transient
{
  QRV_DEFINE_RTTI(PmiController, Standard_Transient)
public:
  PmiController() {}
};

#endif
