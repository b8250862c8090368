#ifndef OpenGl_StateVariable_HeaderFile
#define OpenGl_StateVariable_HeaderFile

//! The uniforms of the built-in programs that carry the context's state.
//! Their locations are looked up once per program when it links.
enum OpenGl_StateVariable : int
{
  // matrices
  OpenGl_StateVariable_ModelWorldMatrix = 0,
  OpenGl_StateVariable_WorldViewMatrix,
  OpenGl_StateVariable_ProjectionMatrix,
  OpenGl_StateVariable_ModelWorldMatrixInverse,
  OpenGl_StateVariable_WorldViewMatrixInverse,
  OpenGl_StateVariable_ProjectionMatrixInverse,

  // clipping
  OpenGl_StateVariable_ClipPlaneEquations,
  OpenGl_StateVariable_ClipPlaneChains,
  OpenGl_StateVariable_ClipPlaneCount,

  // lights
  OpenGl_StateVariable_LightCount,
  OpenGl_StateVariable_LightTypes,
  OpenGl_StateVariable_LightParams,
  OpenGl_StateVariable_LightAmbient,
  OpenGl_StateVariable_ShadowMapSizeBias,
  OpenGl_StateVariable_ShadowMapSamplers,
  OpenGl_StateVariable_ShadowMapMatrices,

  // material and colour
  OpenGl_StateVariable_TextureEnable,
  OpenGl_StateVariable_DistinguishMode,
  OpenGl_StateVariable_PbrMaterial,
  OpenGl_StateVariable_CommonMaterial,
  OpenGl_StateVariable_AlphaCutoff,
  OpenGl_StateVariable_Color,

  // transparency
  OpenGl_StateVariable_OitOutput,
  OpenGl_StateVariable_OitDepthFactor,

  // texture transformation
  OpenGl_StateVariable_TextureTrsf2d,

  // markers and lines
  OpenGl_StateVariable_PointSize,
  OpenGl_StateVariable_Viewport,
  OpenGl_StateVariable_LineWidth,
  OpenGl_StateVariable_LineFeather,
  OpenGl_StateVariable_LinePattern,
  OpenGl_StateVariable_LinePatternFactor,

  // mesh edges and silhouettes
  OpenGl_StateVariable_EdgeColor,
  OpenGl_StateVariable_QuadMode,
  OpenGl_StateVariable_OrthoScale,
  OpenGl_StateVariable_SilhouetteThickness,

  // physically based environment
  OpenGl_StateVariable_NbSpecIblLevels
};

enum
{
  OpenGl_StateVariable_NB = OpenGl_StateVariable_NbSpecIblLevels + 1
};

#endif
