#ifndef AcisData_HeaderFile
#define AcisData_HeaderFile

//! The one-time set-up of the ACIS component, shared by the SAT norm and by
//! the DXF component's embedded solids.
class AcisData
{
public:
  //! Registers the component's static parameters (family "XSTEP") once
  //! per process; later calls change nothing.
  static void Init();
};

#endif
