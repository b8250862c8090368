#ifndef AIS_TypeOfIso_HeaderFile
#define AIS_TypeOfIso_HeaderFile

//! Which isoparametric lines of faces are drawn.
enum AIS_TypeOfIso : int
{
  AIS_TOI_IsoU,
  AIS_TOI_IsoV,
  AIS_TOI_Both
};

#endif
