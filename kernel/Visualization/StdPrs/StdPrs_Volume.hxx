#ifndef StdPrs_Volume_HeaderFile
#define StdPrs_Volume_HeaderFile

//! Whether shaded shapes are closed volumes (their back faces are never
//! seen and can be culled and capped).
enum StdPrs_Volume : int
{
  StdPrs_Volume_Autodetection, //!< closed solids are, the rest is not
  StdPrs_Volume_Closed,        //!< everything is
  StdPrs_Volume_Opened         //!< nothing is
};

#endif
