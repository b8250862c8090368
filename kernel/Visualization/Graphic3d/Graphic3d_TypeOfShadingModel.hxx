#ifndef Graphic3d_TypeOfShadingModel_HeaderFile
#define Graphic3d_TypeOfShadingModel_HeaderFile

//! Lighting models. The numbering is stored in application settings.
enum Graphic3d_TypeOfShadingModel : int
{
  Graphic3d_TOSM_DEFAULT = -1, //!< the model of the view
  Graphic3d_TOSM_UNLIT = 0,    //!< colour without lighting
  Graphic3d_TOSM_FACET,        //!< one normal per triangle
  Graphic3d_TOSM_VERTEX,       //!< lit per vertex (Gouraud)
  Graphic3d_TOSM_FRAGMENT,     //!< lit per fragment (Phong)
  Graphic3d_TOSM_PBR,          //!< physically based, per fragment
  Graphic3d_TOSM_PBR_FACET,    //!< physically based with one normal per triangle

  Graphic3d_TOSM_NONE = Graphic3d_TOSM_UNLIT,
  Graphic3d_TOSM_FLAT = Graphic3d_TOSM_FACET
};

enum
{
  Graphic3d_TypeOfShadingModel_NB = Graphic3d_TOSM_PBR_FACET + 1
};

#endif
