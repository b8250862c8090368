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

  //! Records the norm ("SAT") once per process, after the component's
  //! set-up, which declares the static parameters.
  static void Init();
};

#endif
