#ifndef Graphic3d_FresnelModel_HeaderFile
#define Graphic3d_FresnelModel_HeaderFile

//! How the reflectance of a surface varies with the angle of incidence.
enum Graphic3d_FresnelModel : int
{
  Graphic3d_FM_SCHLICK    = 0, //!< Schlick's curve from the reflectance at normal incidence
  Graphic3d_FM_CONSTANT   = 1, //!< the same reflectance at every angle
  Graphic3d_FM_CONDUCTOR  = 2, //!< exact equations of a metal (complex refraction index)
  Graphic3d_FM_DIELECTRIC = 3  //!< exact equations of a transparent medium; what is not reflected is transmitted
};

#endif
