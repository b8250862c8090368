#ifndef IGESControl_Controller_HeaderFile
#define IGESControl_Controller_HeaderFile

#include <XSControl_Controller.hxx>

//! The IGES norm: files through IGESData_WorkLibrary into IGESData_IGESModel,
//! read by IGESToBRep_Actor and written by IGESControl_ActorWrite.
class IGESControl_Controller : public XSControl_Controller
{
  QRV_DEFINE_RTTI(IGESControl_Controller, XSControl_Controller)
public:
  IGESControl_Controller();

  //! Records the norm under "IGES" and "iges" and declares the IGES
  //! parameters (family "IGES") once per process; later calls do nothing.
  static Standard_Boolean Init();

  //! A model of the norm: a IGESData_IGESModel.
  quorvane::handle<Interface_InterfaceModel> NewModel() const override;

  //! A new IGESToBRep_Actor for each model: an actor keeps the state of one
  //! transfer (its roots, cycles, bound results).
  quorvane::handle<Transfer_ActorOfTransientProcess> ActorRead(
    const quorvane::handle<Interface_InterfaceModel>& theModel) const override;
};

#endif
