#ifndef XtControl_Controller_HeaderFile
#define XtControl_Controller_HeaderFile

#include <XSControl_Controller.hxx>

//! The Parasolid XT norm ("Xt"): reads transmit files, writes nothing. Its
//! static parameters name the shape processing of every body read.
class XtControl_Controller : public XSControl_Controller
{
  QRV_DEFINE_RTTI(XtControl_Controller, XSControl_Controller)
public:
  XtControl_Controller();

  //! A new, empty XT model.
  quorvane::handle<Interface_InterfaceModel> NewModel() const override;

  //! Records the norm once per process; any thread, any number of times.
  static void Init();
};

#endif
