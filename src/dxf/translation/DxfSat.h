#ifndef DxfSat_HeaderFile
#define DxfSat_HeaderFile

//! Set-up of the embedded-solid side of DXF writing.
class DxfSat
{
public:
  //! Registers the writer of solids and shells as embedded ACIS bodies and
  //! declares write.dxf.acis.mode (family "XSTEP", Off 0 / On 1, set to On),
  //! once per process; later calls keep what the user set.
  static void Init();
  //! Declares theName as a switch of theFamily, Off 0 / On 1, set to On.
  static void DeclareSwitch(const char* theFamily, const char* theName);
};

#endif
