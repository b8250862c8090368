#ifndef XSUnits_Length_HeaderFile
#define XSUnits_Length_HeaderFile

#include <Standard_TypeDef.hxx>
#include <TCollection_AsciiString.hxx>

//! Length units of exchange files against the kernel's working unit (the
//! parameter "xstep.quorvane.unit"), shared by the STEP and IGES translators.
//! Units are given in millimetres or as the unit codes of the IGES global
//! section (UnitsMethods_LengthUnit).
class XSUnits_Length
{
public:
  //! Millimetres per working unit; 0 when "xstep.quorvane.unit" names no
  //! unit ("??", or a value outside the unit codes).
  static Standard_Real WorkingUnitInMM();

  //! The factor taking a length of a file whose unit is theFileUnitInMM
  //! millimetres to working units. Without a working unit, lengths stay in
  //! the file's own unit (1); a file unit that is not finite and positive
  //! gives 1 too, the caller warns.
  static Standard_Real ReadScale(const Standard_Real theFileUnitInMM);

  //! The factor taking a working length to the unit of code theFileUnit;
  //! 1 when either unit is undefined.
  static Standard_Real WriteScale(const Standard_Integer theFileUnit);

  //! Millimetres per unit of code theCode; 0 for code 3 (a unit named by
  //! text only) and for codes outside 1-11.
  static Standard_Real CodeInMM(const Standard_Integer theCode);

  //! The code of the unit theName names: a symbol ("MM", "IN" ...) or an
  //! English name ("INCH", "METRE" ...), case and surrounding blanks
  //! ignored; 0 when it names none.
  static Standard_Integer CodeOfName(const TCollection_AsciiString& theName);

  //! The symbol of code theCode in capitals ("IN", "MM" ...); empty for
  //! code 3 and outside 1-11.
  static TCollection_AsciiString NameOfCode(const Standard_Integer theCode);

  //! The unit code whose length is theUnitInMM millimetres (within a
  //! relative 1e-6); 0 when none is, so that a writer names the unit by its
  //! factor instead.
  static Standard_Integer UnitCode(const Standard_Real theUnitInMM);
};

#endif
