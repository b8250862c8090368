#ifndef UnitsMethods_HeaderFile
#define UnitsMethods_HeaderFile

#include <Standard_TypeDef.hxx>
#include <UnitsMethods_LengthUnit.hxx>

//! Length units and the unit factors of data exchange.
//!
//! Two pieces of process-wide state live here: the kernel's working length
//! unit (millimetre at start) and the factors by which a translator scales
//! the lengths and angles it reads (1 at start; a translator sets them while
//! its model exists). Both are safe to read from any thread.
class UnitsMethods
{
public:
  //! Millimetres per unit of an IGES unit code: inch 25.4, millimetre 1,
  //! foot 304.8, mile 1609344, metre 1000, kilometre 1000000, mil 0.0254,
  //! micrometre 0.001, centimetre 10, microinch 0.0000254; 1 for any other
  //! code (3, the unit named by text, included).
  static Standard_Real GetLengthFactorValue(const Standard_Integer theUnit);

  //! The number of theToUnit in one theFromUnit; 1 when either is undefined.
  static Standard_Real GetLengthUnitScale(const UnitsMethods_LengthUnit theFromUnit,
                                          const UnitsMethods_LengthUnit theToUnit);

  //! The unit's symbol: "in", "mm", "ft", "mi", "m", "km", "mil", "um", "cm",
  //! "uin"; "UNDEFINED" for anything else.
  static Standard_CString DumpLengthUnit(const UnitsMethods_LengthUnit theUnit);

  //! The symbol of the unit whose length, expressed in theBaseUnit, is
  //! theScaleFactor (within a relative 1e-9); "UNDEFINED" when none is.
  static Standard_CString DumpLengthUnit(const Standard_Real theScaleFactor,
                                         const UnitsMethods_LengthUnit theBaseUnit = UnitsMethods_LengthUnit_Millimeter);

  //! The unit named by a symbol ("mm", "in" ...) or an English name
  //! ("millimeter", "millimetre", "inch", "inches" ...); undefined when none
  //! matches. Without theCaseSensitive, case is ignored.
  static UnitsMethods_LengthUnit LengthUnitFromString(Standard_CString theStr,
                                                      const Standard_Boolean theCaseSensitive);

  //! The kernel's working length unit, as its length in theBaseUnit.
  static Standard_Real GetQuorvaneLengthUnit(const UnitsMethods_LengthUnit theBaseUnit = UnitsMethods_LengthUnit_Millimeter);

  //! Sets the working unit from its length in theBaseUnit; values that are
  //! not finite and positive are ignored.
  static void SetQuorvaneLengthUnit(const Standard_Real theUnitValue,
                                   const UnitsMethods_LengthUnit theBaseUnit = UnitsMethods_LengthUnit_Millimeter);

  //! Sets the working unit from an IGES unit code.
  static void SetQuorvaneLengthUnit(const Standard_Integer theUnit);

  //! Sets the factors by which a translator multiplies the lengths, plane
  //! angles and solid angles it reads.
  static void InitializeFactors(const Standard_Real theLengthFactor, const Standard_Real thePlaneAngleFactor,
                                const Standard_Real theSolidAngleFactor);
  static Standard_Real LengthFactor();
  static Standard_Real PlaneAngleFactor();
  static Standard_Real SolidAngleFactor();
};

#endif
