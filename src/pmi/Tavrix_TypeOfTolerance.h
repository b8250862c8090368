#ifndef Tavrix_TypeOfTolerance_HeaderFile
#define Tavrix_TypeOfTolerance_HeaderFile

//! The geometric characteristic of a label cell or add-on frame; each has
//! a symbol glyph of the PMI font (Tavrix_StringTool::ToleranceSymbol).
enum Tavrix_TypeOfTolerance : int
{
  Tavrix_TOT_None = -1, //!< a text-only cell, such as a datum letter
  Tavrix_TOT_Straightness = 0,
  Tavrix_TOT_Flatness,
  Tavrix_TOT_Circularity,
  Tavrix_TOT_Cylindricity,
  Tavrix_TOT_LineProfile,
  Tavrix_TOT_SurfaceProfile,
  Tavrix_TOT_Parallelism,
  Tavrix_TOT_Perpendicularity,
  Tavrix_TOT_Angularity,
  Tavrix_TOT_Position,
  Tavrix_TOT_Concentricity,
  Tavrix_TOT_Coaxiality,
  Tavrix_TOT_Symmetry,
  Tavrix_TOT_CircularRunout,
  Tavrix_TOT_TotalRunout
};

#endif
