#ifndef UnitsAPI_SystemUnits_HeaderFile
#define UnitsAPI_SystemUnits_HeaderFile

//! Systems of units in which a program works (its local system).
enum UnitsAPI_SystemUnits : int
{
  //! The system the process starts with: SI.
  UnitsAPI_DEFAULT,
  //! SI: metre, kilogram, second, radian ...
  UnitsAPI_SI,
  //! The modelling system: millimetre and degree, the other bases SI.
  UnitsAPI_MDTV
};

#endif
