#ifndef XtControl_Controller_HeaderFile
#define XtControl_Controller_HeaderFile

#include <XSControl_UnsupportedNorm.hxx>

//! The Parasolid XT norm, without a translator of its own: reading fails
//! with "XT import is not supported by this build".
class XtControl_Controller : public XSControl_UnsupportedNorm
{
  QRV_DEFINE_RTTI(XtControl_Controller, XSControl_UnsupportedNorm)
public:
  XtControl_Controller();

  //! Records the norm ("XT") and its static parameters once per process.
  static void Init();
};

#endif
