#ifndef STEPControl_Controller_HeaderFile
#define STEPControl_Controller_HeaderFile

#include <XSControl_UnsupportedNorm.hxx>

//! The STEP norm: files are read through StepData_WorkLibrary into
//! StepData_StepModel and transferred by STEPControl_ActorRead; shapes are
//! written by STEPControl_ActorWrite.
class STEPControl_Controller : public XSControl_UnsupportedNorm
{
  QRV_DEFINE_RTTI(STEPControl_Controller, XSControl_UnsupportedNorm)
public:
  STEPControl_Controller();

  //! Records the norm under "STEP" and "step" and declares the STEP
  //! parameters (family "STEP") once per process; later calls do nothing.
  static Standard_Boolean Init();

  //! A model of the norm: a StepData_StepModel.
  quorvane::handle<Interface_InterfaceModel> NewModel() const override;

  //! Through the write actor, as any norm with a translator.
  Standard_Boolean RecognizeWriteShape(const TopoDS_Shape& theShape, const Standard_Integer theMode = 0) const override;
  IFSelect_ReturnStatus TransferWriteShape(const TopoDS_Shape& theShape,
                                           const quorvane::handle<Transfer_FinderProcess>& theProcess,
                                           const quorvane::handle<Interface_InterfaceModel>& theModel,
                                           const Standard_Integer theMode = 0,
                                           const quorvane::handle<Message_ProgressIndicator>& theProgress = nullptr) const override;
};

#endif
