#ifndef Graphic3d_NameOfMaterial_HeaderFile
#define Graphic3d_NameOfMaterial_HeaderFile

//! The predefined materials of Graphic3d_MaterialAspect, in table order.
enum Graphic3d_NameOfMaterial : int
{
  Graphic3d_NameOfMaterial_Brass = 0,
  Graphic3d_NameOfMaterial_Bronze,
  Graphic3d_NameOfMaterial_Copper,
  Graphic3d_NameOfMaterial_Gold,
  Graphic3d_NameOfMaterial_Pewter,
  Graphic3d_NameOfMaterial_Plastered,
  Graphic3d_NameOfMaterial_Plastified,
  Graphic3d_NameOfMaterial_Silver,
  Graphic3d_NameOfMaterial_Steel,
  Graphic3d_NameOfMaterial_Stone,
  Graphic3d_NameOfMaterial_ShinyPlastified,
  Graphic3d_NameOfMaterial_Satin,
  Graphic3d_NameOfMaterial_Metalized,
  Graphic3d_NameOfMaterial_Ionized,
  Graphic3d_NameOfMaterial_Chrome,
  Graphic3d_NameOfMaterial_Aluminum,
  Graphic3d_NameOfMaterial_Obsidian,
  Graphic3d_NameOfMaterial_Neon,
  Graphic3d_NameOfMaterial_Jade,
  Graphic3d_NameOfMaterial_Charcoal,
  Graphic3d_NameOfMaterial_Water,
  Graphic3d_NameOfMaterial_Glass,
  Graphic3d_NameOfMaterial_Diamond,
  Graphic3d_NameOfMaterial_Transparent,
  Graphic3d_NameOfMaterial_DEFAULT,      //!< the material of objects given none
  Graphic3d_NameOfMaterial_UserDefined,  //!< a material whose values were set by the caller

  // Short upper-case names of the same values.
  Graphic3d_NOM_BRASS         = Graphic3d_NameOfMaterial_Brass,
  Graphic3d_NOM_BRONZE        = Graphic3d_NameOfMaterial_Bronze,
  Graphic3d_NOM_COPPER        = Graphic3d_NameOfMaterial_Copper,
  Graphic3d_NOM_GOLD          = Graphic3d_NameOfMaterial_Gold,
  Graphic3d_NOM_PEWTER        = Graphic3d_NameOfMaterial_Pewter,
  Graphic3d_NOM_PLASTER       = Graphic3d_NameOfMaterial_Plastered,
  Graphic3d_NOM_PLASTIC       = Graphic3d_NameOfMaterial_Plastified,
  Graphic3d_NOM_SILVER        = Graphic3d_NameOfMaterial_Silver,
  Graphic3d_NOM_STEEL         = Graphic3d_NameOfMaterial_Steel,
  Graphic3d_NOM_STONE         = Graphic3d_NameOfMaterial_Stone,
  Graphic3d_NOM_SHINY_PLASTIC = Graphic3d_NameOfMaterial_ShinyPlastified,
  Graphic3d_NOM_SATIN         = Graphic3d_NameOfMaterial_Satin,
  Graphic3d_NOM_METALIZED     = Graphic3d_NameOfMaterial_Metalized,
  Graphic3d_NOM_NEON_GNC      = Graphic3d_NameOfMaterial_Ionized,
  Graphic3d_NOM_CHROME        = Graphic3d_NameOfMaterial_Chrome,
  Graphic3d_NOM_ALUMINIUM     = Graphic3d_NameOfMaterial_Aluminum,
  Graphic3d_NOM_OBSIDIAN      = Graphic3d_NameOfMaterial_Obsidian,
  Graphic3d_NOM_NEON_PHC      = Graphic3d_NameOfMaterial_Neon,
  Graphic3d_NOM_JADE          = Graphic3d_NameOfMaterial_Jade,
  Graphic3d_NOM_CHARCOAL      = Graphic3d_NameOfMaterial_Charcoal,
  Graphic3d_NOM_WATER         = Graphic3d_NameOfMaterial_Water,
  Graphic3d_NOM_GLASS         = Graphic3d_NameOfMaterial_Glass,
  Graphic3d_NOM_DIAMOND       = Graphic3d_NameOfMaterial_Diamond,
  Graphic3d_NOM_TRANSPARENT   = Graphic3d_NameOfMaterial_Transparent,
  Graphic3d_NOM_DEFAULT       = Graphic3d_NameOfMaterial_DEFAULT,
  Graphic3d_NOM_UserDefined   = Graphic3d_NameOfMaterial_UserDefined
};

#endif
