#ifndef DxfControl_Controller_HeaderFile
#define DxfControl_Controller_HeaderFile

#include <XSControl_UnsupportedNorm.hxx>

//! The DXF norm, without a translator of its own: reading fails
//! with "DXF import is not supported by this build", writing with "DXF
//! export is not supported by this build".
class DxfControl_Controller : public XSControl_UnsupportedNorm
{
  QRV_DEFINE_RTTI(DxfControl_Controller, XSControl_UnsupportedNorm)
public:
  DxfControl_Controller();

  //! Sets the DXF record layer up (DxfFile::Init), declares the parameters
  //! of the translation layers and records the norm ("DXF"), once per process.
  static void Init();
};

#endif
