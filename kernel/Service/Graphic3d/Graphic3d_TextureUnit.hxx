#ifndef Graphic3d_TextureUnit_HeaderFile
#define Graphic3d_TextureUnit_HeaderFile

//! Texture units a material's textures are bound to; the named ones are
//! the units of the physically based material maps.
enum Graphic3d_TextureUnit : int
{
  Graphic3d_TextureUnit_0,
  Graphic3d_TextureUnit_1,
  Graphic3d_TextureUnit_2,
  Graphic3d_TextureUnit_3,
  Graphic3d_TextureUnit_4,
  Graphic3d_TextureUnit_5,
  Graphic3d_TextureUnit_6,
  Graphic3d_TextureUnit_7,
  Graphic3d_TextureUnit_8,
  Graphic3d_TextureUnit_9,
  Graphic3d_TextureUnit_10,
  Graphic3d_TextureUnit_11,
  Graphic3d_TextureUnit_12,
  Graphic3d_TextureUnit_13,
  Graphic3d_TextureUnit_14,
  Graphic3d_TextureUnit_15,

  Graphic3d_TextureUnit_BaseColor         = Graphic3d_TextureUnit_0, //!< base colour (sRGB), alpha
  Graphic3d_TextureUnit_Emissive          = Graphic3d_TextureUnit_1, //!< emitted colour (sRGB)
  Graphic3d_TextureUnit_Occlusion         = Graphic3d_TextureUnit_2, //!< ambient occlusion in red
  Graphic3d_TextureUnit_Normal            = Graphic3d_TextureUnit_3, //!< tangent-space normals
  Graphic3d_TextureUnit_MetallicRoughness = Graphic3d_TextureUnit_4  //!< roughness in green, metallic in blue
};

//! Number of texture units.
enum { Graphic3d_TextureUnit_NB = Graphic3d_TextureUnit_15 + 1 };

#endif
