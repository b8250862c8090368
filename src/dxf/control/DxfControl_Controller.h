#ifndef DxfControl_Controller_HeaderFile
#define DxfControl_Controller_HeaderFile

#include <XSControl_Controller.hxx>

//! The DXF norm ("DXF"): files through DxfFile_WorkLibrary into
//! DxfSection_Model, read by DxfControl_ActorRead and written by
//! DxfControl_ActorWrite.
class DxfControl_Controller : public XSControl_Controller
{
  QRV_DEFINE_RTTI(DxfControl_Controller, XSControl_Controller)
public:
  DxfControl_Controller();

  //! Sets the DXF record layer up (DxfFile::Init), declares the parameters
  //! of the translation layers and records the norm ("DXF"), once per process.
  static void Init();

  //! A new empty DxfSection_Model whose file begins with four comment lines
  //! naming the producer and the date.
  quorvane::handle<Interface_InterfaceModel> NewModel() const override;
};

#endif
