#ifndef Convert_ParameterisationType_HeaderFile
#define Convert_ParameterisationType_HeaderFile

//! How conics become B-splines (GeomConvert, Geom2dConvert). The values are
//! stable: callers pass the numbers.
enum Convert_ParameterisationType : int
{
  //! Rational, degree 2, the arc cut into equal spans of at most PI / 2
  //! (docs/kernel-geometry.md gives the spans of whole conics).
  Convert_TgtThetaOver2 = 0,
  //! Rational, degree 2, exactly 1, 2, 3 or 4 equal spans.
  Convert_TgtThetaOver2_1 = 1,
  Convert_TgtThetaOver2_2 = 2,
  Convert_TgtThetaOver2_3 = 3,
  Convert_TgtThetaOver2_4 = 4,
  //! Rational, degree 6: an arc up to PI is one span of 7 poles whose
  //! parametrisation follows the angle closely.
  Convert_QuasiAngular = 5,
  //! The spans of Convert_QuasiAngular joined C1 (interior multiplicity 5).
  Convert_RationalC1 = 6,
  //! Non-rational, degree 6, within 1e-7 of the conic.
  Convert_Polynomial = 7
};

#endif
