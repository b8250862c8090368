#ifndef DxfControl_Controller_HeaderFile
#define DxfControl_Controller_HeaderFile

#include <XSControl_UnsupportedNorm.hxx>

//! The DXF norm ("DXF"): files through DxfFile_WorkLibrary into
//! DxfSection_Model, read by DxfControl_ActorRead. Writing has no
//! translator yet and fails with "DXF export is not supported by this build".
class DxfControl_Controller : public XSControl_UnsupportedNorm
{
  QRV_DEFINE_RTTI(DxfControl_Controller, XSControl_UnsupportedNorm)
public:
  DxfControl_Controller();

  //! Sets the DXF record layer up (DxfFile::Init), declares the parameters
  //! of the translation layers and records the norm ("DXF"), once per process.
  static void Init();

  //! A new empty DxfSection_Model.
  quorvane::handle<Interface_InterfaceModel> NewModel() const override;
};

#endif
