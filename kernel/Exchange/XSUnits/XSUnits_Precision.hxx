#ifndef XSUnits_Precision_HeaderFile
#define XSUnits_Precision_HeaderFile

#include <Standard_TypeDef.hxx>

//! Tolerances of exchange files, in working units: what a reader takes
//! from the file's own uncertainty ("read.precision.*"), the largest
//! tolerance it may leave on a shape ("read.maxprecision.*"), and the
//! uncertainty a writer puts into a file ("write.precision.*"). Every result
//! is finite and at least Precision::Confusion(): a file cannot make the
//! kernel work with a zero, negative or infinite tolerance.
class XSUnits_Precision
{
public:
  //! The precision of reading: theFileValue (the file's uncertainty, scaled
  //! to working units) in mode File, or "read.precision.val" in mode User
  //! and when the file's value is not finite and positive; then capped by
  //! "read.maxprecision.val" in mode Forced.
  static Standard_Real ReadPrecision(const Standard_Real theFileValue);

  //! The largest tolerance a reader may leave on a shape read with
  //! thePrecision: "read.maxprecision.val", raised to thePrecision in mode
  //! Preferred.
  static Standard_Real MaxTolerance(const Standard_Real thePrecision);

  //! The uncertainty to write for shapes whose least, average and greatest
  //! tolerances are given, as "write.precision.mode" picks (Session:
  //! "write.precision.val"); a picked value that is not finite and positive
  //! falls back to "write.precision.val".
  static Standard_Real WritePrecision(const Standard_Real theLeast, const Standard_Real theAverage,
                                      const Standard_Real theGreatest);
};

#endif
