#ifndef UnitsAPI_HeaderFile
#define UnitsAPI_HeaderFile

#include <Standard_TypeDef.hxx>
#include <UnitsAPI_SystemUnits.hxx>

//! Conversion of physical values between units, the SI system and the
//! program's local system (LS).
//!
//! A unit is a text: a symbol ("mm", "deg", "N", "kPa" ...) or a product of
//! symbols with integer powers, such as "kg*m/s**2", "mm2", "N.m" or
//! "m^-1". A quantity is named in capitals ("LENGTH", "PLANE ANGLE",
//! "PRESSURE" ...) and fixes the dimension; each quantity also has a current
//! unit (by default its unit in the local system). Conversions with an
//! unknown unit or quantity raise Standard_NoSuchObject; with units of
//! different dimensions, Standard_DimensionMismatch. The local system and
//! the current units are process-wide and guarded by a lock.
class UnitsAPI
{
public:
  //! Selects the local system; the current units set by SetCurrentUnit stay.
  static void SetLocalSystem(const UnitsAPI_SystemUnits theSystemUnit = UnitsAPI_SI);
  static UnitsAPI_SystemUnits LocalSystem();

  //! Sets the current unit of a quantity; raises when the unit does not
  //! have the quantity's dimension.
  static void SetCurrentUnit(const Standard_CString theQuantity, const Standard_CString theUnit);
  //! The current unit of a quantity: the one set, else its unit in the local system.
  static Standard_CString CurrentUnit(const Standard_CString theQuantity);

  //! True when theUnit is known and has the dimension of theQuantity.
  static Standard_Boolean Check(const Standard_CString theQuantity, const Standard_CString theUnit);

  static Standard_Real CurrentToLS(const Standard_Real theData, const Standard_CString theQuantity);
  static Standard_Real CurrentToSI(const Standard_Real theData, const Standard_CString theQuantity);
  static Standard_Real CurrentFromLS(const Standard_Real theData, const Standard_CString theQuantity);
  static Standard_Real CurrentFromSI(const Standard_Real theData, const Standard_CString theQuantity);

  static Standard_Real AnyToLS(const Standard_Real theData, const Standard_CString theUnit);
  static Standard_Real AnyToSI(const Standard_Real theData, const Standard_CString theUnit);
  static Standard_Real AnyFromLS(const Standard_Real theData, const Standard_CString theUnit);
  static Standard_Real AnyFromSI(const Standard_Real theData, const Standard_CString theUnit);
  static Standard_Real AnyToAny(const Standard_Real theData, const Standard_CString theUnit1,
                                const Standard_CString theUnit2);

  static Standard_Real LSToSI(const Standard_Real theData, const Standard_CString theQuantity);
  static Standard_Real SIToLS(const Standard_Real theData, const Standard_CString theQuantity);
};

#endif
