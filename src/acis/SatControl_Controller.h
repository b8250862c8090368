#ifndef SatControl_Controller_HeaderFile
#define SatControl_Controller_HeaderFile

#include <XSControl_UnsupportedNorm.hxx>

//! The ACIS SAT and SAB norm, without a translator of its own: reading fails
//! with "SAT import is not supported by this build".
class SatControl_Controller : public XSControl_UnsupportedNorm
{
  QRV_DEFINE_RTTI(SatControl_Controller, XSControl_UnsupportedNorm)
public:
  SatControl_Controller();

  //! Records the norm ("SAT") and its static parameters once per process.
  static void Init();
};

#endif
