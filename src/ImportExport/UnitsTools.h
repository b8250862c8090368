#ifndef UnitsTools_HeaderFile
#define UnitsTools_HeaderFile

#include <LengthUnit.h>

#include <RWMesh_CoordinateSystem.hxx>

//! Length-unit and up-axis exchange options (kernel static parameters of
//! enumeration type) and unit conversion.
class UnitsTools
{
public:
  //! Defines the application's unit option "xstep.gui.unit" (default MM).
  static void InitStatic();

  //! Defines a length-unit option unless theKey exists already; its
  //! integer value equals the LengthUnit value.
  static void DefineStaticUnitsOption(const char* theFamily, const char* theKey, LengthUnit theDefaultUnit);

  //! Option text of a unit from 1 to 11; the empty text otherwise.
  static const char* UnitsToOption(LengthUnit theUnit);

  //! The unit whose option text equals theText exactly; UNDEFINED when none.
  static LengthUnit OptionToUnits(const char* theText);

  //! The unit held by a unit option; UNDEFINED when missing or unknown.
  static LengthUnit StaticOptionUnits(const char* theKey);

  static void SetStaticOptionUnits(const char* theKey, LengthUnit theUnit);

  //! Length of one theFrom unit in theTo units; 1.0 when either is undefined.
  static double UnitsScaleFactor(LengthUnit theFrom, LengthUnit theTo);

  //! Defines an up-axis option ("??", "Zup", "Yup" for -1, 0, 1) unless
  //! theKey exists already.
  static void DefineStaticCoordSystemOption(const char* theFamily, const char* theKey,
                                            RWMesh_CoordinateSystem theDefaultSystem);

  //! The up axis held by an option: 0 or 1, else undefined (-1).
  static RWMesh_CoordinateSystem StaticOptionCoordSystem(const char* theKey);

  //! The kernel working unit ("xstep.quorvane.unit") in metres; 1.0 when
  //! undefined. The system unit of readers and input unit of writers.
  static double WorkingUnitInMeters();
};

#endif
