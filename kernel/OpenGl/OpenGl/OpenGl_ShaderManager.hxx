#ifndef OpenGl_ShaderManager_HeaderFile
#define OpenGl_ShaderManager_HeaderFile

#include <Aspect_TypeOfLine.hxx>
#include <Graphic3d_AlphaMode.hxx>
#include <Graphic3d_LightSet.hxx>
#include <Graphic3d_MaterialAspect.hxx>
#include <Graphic3d_StereoMode.hxx>
#include <Graphic3d_TypeOfShadingModel.hxx>
#include <OpenGl_ShaderProgram.hxx>
#include <Quantity_ColorRGBA.hxx>
#include <Graphic3d_TextureParams.hxx>
#include <gp_XYZ.hxx>

class OpenGl_Context;
class OpenGl_TextureSet;

//! The built-in GLSL 3.30 programs of a context and the state they read.
//!
//! Programs are generated from one source per family and a set of
//! variant bits (textures, vertex colours, alpha test, clipping, weighted
//! transparency output, mesh edges, ...), built when first asked for and
//! kept: unlit, Gouraud, Phong/Blinn, flat (normals from screen-space
//! derivatives), PBR metallic-roughness with environment lighting, mesh
//! edges (a geometry stage), markers (point sprites), text (glyph atlas),
//! and the helpers (frame buffer blit and resolve, transparency
//! compositing, stereo output, background gradient and cube map, bounding
//! boxes). Nothing is read from the file system: the sources are compiled
//! into the driver. A program that fails to build is reported once with
//! its log; elements needing it draw nothing.
//!
//! State (matrices, lights, clipping planes, material, transparency) has a
//! revision per kind; a bound program receives a kind only when its
//! revision is behind.
class OpenGl_ShaderManager : public Standard_Transient
{
  QRV_DEFINE_RTTI(OpenGl_ShaderManager, Standard_Transient)
public:
  //! Kinds of state followed by revision.
  enum StateKind : int
  {
    StateKind_Projection = 0,
    StateKind_ModelWorld,
    StateKind_WorldView,
    StateKind_Lights,
    StateKind_Clipping,
    StateKind_Material,
    StateKind_Oit,
    StateKind_Other
  };

  explicit OpenGl_ShaderManager(OpenGl_Context* theContext);
  ~OpenGl_ShaderManager() override;

  //! Releases every program (context current).
  void clear();

  //! @name Binding programs (false when the program is not available)

  //! Filled primitives with a shading model (per vertex or per fragment
  //! lighting, flat, PBR, unlit), textures, vertex colours and alpha mode.
  Standard_Boolean BindFaceProgram(const quorvane::handle<OpenGl_TextureSet>& theTextures,
                                   Graphic3d_TypeOfShadingModel theShadingModel,
                                   Graphic3d_AlphaMode theAlphaMode, Standard_Boolean theHasVertColor,
                                   Standard_Boolean theEnableEnvMap, Standard_Boolean theToDrawMeshEdges);
  //! The outline of filled primitives: their back faces pushed out along the
  //! normals by occSilhouetteThickness pixels, in occWireframeColor.
  Standard_Boolean BindSilhouetteProgram();
  //! Lines with a pattern (stippling done in the fragment stage) and width.
  Standard_Boolean BindLineProgram(const quorvane::handle<OpenGl_TextureSet>& theTextures, Aspect_TypeOfLine theLineType,
                                   Graphic3d_TypeOfShadingModel theShadingModel, Graphic3d_AlphaMode theAlphaMode,
                                   Standard_Boolean theHasVertColor);
  //! Point sprites of markers.
  Standard_Boolean BindMarkerProgram(const quorvane::handle<OpenGl_TextureSet>& theTextures,
                                     Graphic3d_TypeOfShadingModel theShadingModel, Graphic3d_AlphaMode theAlphaMode,
                                     Standard_Boolean theHasVertColor);
  //! Text from the glyph atlas (alpha texture).
  Standard_Boolean BindFontProgram();
  //! Copies a frame buffer's colour (and depth) to the bound one, resolving samples.
  Standard_Boolean BindFboBlitProgram(Standard_Integer theNbSamples, Standard_Boolean theIsFallbackSrgb);
  //! Composites weighted transparency.
  Standard_Boolean BindOitCompositingProgram(Standard_Boolean theIsMsaaEnabled);
  //! Combines the two eyes for a stereo output.
  Standard_Boolean BindStereoProgram(Graphic3d_StereoMode theStereoMode);
  //! Gradient and cube map backgrounds.
  Standard_Boolean BindGradientBackgroundProgram();
  Standard_Boolean BindCubeMapBackgroundProgram();
  //! Highlight boxes.
  Standard_Boolean BindBoundBoxProgram();

  //! Whether the flat and mesh-edge programs could be built in this context (InquireLimit).
  Standard_Boolean HasFlatShading() const;
  Standard_Boolean HasMeshEdges() const;
  //! Whether the PBR programs and their lookup tables could be built.
  Standard_Boolean HasPbr() const;

  //! @name State

  //! The view's shading model (used where an aspect says "view default").
  Graphic3d_TypeOfShadingModel ShadingModel() const { return myShadingModel; }
  void SetShadingModel(Graphic3d_TypeOfShadingModel theModel) { myShadingModel = theModel; }
  //! The model to use for faces: without normals, Gouraud and Phong become flat.
  Graphic3d_TypeOfShadingModel ChooseFaceShadingModel(Graphic3d_TypeOfShadingModel theCustomModel,
                                                      Standard_Boolean theHasNodalNormals) const;

  //! Lights in view space (headlights follow the camera); counted in the lights revision.
  void UpdateLightSourceStateTo(const quorvane::handle<Graphic3d_LightSet>& theLights,
                                Standard_Integer theSpecIBLMapLevels);
  const quorvane::handle<Graphic3d_LightSet>& LightSources() const { return myLights; }
  //! The clipping planes of the context changed.
  void UpdateClippingState();
  //! Matrices changed (called by the context's Apply... operations).
  void UpdateProjectionState();
  void UpdateModelWorldState();
  void UpdateWorldViewState();
  //! Front and back material, interior colours, alpha cut-off, whether
  //! back faces use their own material and whether textures modulate.
  void UpdateMaterialStateTo(const Graphic3d_MaterialAspect& theFront, const Graphic3d_MaterialAspect& theBack,
                             const Quantity_ColorRGBA& theFrontColor, const Quantity_ColorRGBA& theBackColor,
                             Standard_ShortReal theAlphaCutoff, Standard_Boolean theToDistinguish,
                             Standard_Boolean theToMapTexture);
  //! Whether programs write the weighted transparency outputs, with the depth factor.
  void SetWeighedOitState(Standard_Boolean theToEnable, Standard_ShortReal theDepthFactor);

  //! Clipping planes in the coordinates of the layer being drawn: the
  //! equations and, at each chain's first plane, the number of planes of
  //! the chain (1 for a single plane). At most 8 slots.
  void SetClipPlanes(const Graphic3d_Vec4* theEquations, const Standard_Integer* theChains, Standard_Integer theCount);
  Standard_Integer NbClipPlanes() const { return myClipCount; }
  //! The origin of the layer being drawn (light positions are shifted by it).
  void SetLayerOrigin(const gp_XYZ& theOrigin) { myLayerOrigin = theOrigin; }
  //! Texture units bound (bits), whether they modulate the colour, their
  //! transformation and coordinate generation.
  void SetTextureState(Standard_Integer theBits, const quorvane::handle<Graphic3d_TextureParams>& theParams,
                       Standard_Boolean theIsTopDown);
  //! Whether face programs discard by the hatch pattern bound to its unit.
  void SetHatchState(Standard_Boolean theIsOn) { myToHatch = theIsOn; }
  //! Shadows of directional lights: the matrices from the layer's coordinates
  //! to each map's (0..1 cube), the lights casting them (index in the light
  //! set, as UpdateLightSourceStateTo counts), the maps' size and depth bias.
  //! A count of 0 switches shadows off.
  void SetShadowState(const Graphic3d_Mat4* theMatrices, const Standard_Integer* theLights, Standard_Integer theCount,
                      Standard_ShortReal theMapSize, Standard_ShortReal theBias);
  //! Whether the environment cube map is bound (levels of its mipmaps, 0: none).
  void SetEnvironmentLevels(Standard_Integer theLevels);
  //! The viewport changed (lines, markers and mesh edges read it).
  void UpdateViewportState();

  //! The program of a family and variant bits, built on first use (null when it failed).
  quorvane::handle<OpenGl_ShaderProgram> Program(Standard_Integer theFamily, Standard_Integer theBits)
  {
    return getProgram(theFamily, theBits);
  }

  //! Sends the state whose revision the bound program is behind on.
  void PushState(const quorvane::handle<OpenGl_ShaderProgram>& theProgram) const;

  //! Current revision of a kind of state.
  Standard_Size StateRevision(StateKind theKind) const { return myRevisions[theKind]; }

  //! Program families and variant bits (see Program).
  enum Family
  {
    Family_Face = 1, Family_Line, Family_Marker, Family_Font, Family_Blit, Family_BlitMs, Family_OitCompose,
    Family_OitComposeMs, Family_Stereo, Family_Gradient, Family_CubeMapBg
  };
  enum VariantBits
  {
    Bit_ModelMask = 0x7, Bit_Texture = 0x8, Bit_VertColor = 0x10, Bit_AlphaTest = 0x20, Bit_MeshEdges = 0x40,
    Bit_Oit = 0x80, Bit_Hatch = 0x100, Bit_EnvMap = 0x200, Bit_Stipple = 0x400, Bit_SpriteRgba = 0x800,
    Bit_SpriteAlpha = 0x1000, Bit_Silhouette = 0x2000
  };

protected:
  //! Builds (or finds) the program of a family and variant bits.
  quorvane::handle<OpenGl_ShaderProgram> getProgram(Standard_Integer theFamily, Standard_Integer theBits);
  Standard_Boolean bindProgram(const quorvane::handle<OpenGl_ShaderProgram>& theProgram);

protected:
  OpenGl_Context* myContext; //!< not counted: the context owns the manager
  NCollection_DataMap<Standard_Integer, quorvane::handle<OpenGl_ShaderProgram>> myPrograms; //!< by family and bits
  quorvane::handle<Graphic3d_LightSet> myLights;
  Graphic3d_TypeOfShadingModel myShadingModel;
  Standard_Size myRevisions[StateKind_Other + 1];
  Standard_ShortReal myOitDepthFactor;
  Standard_Boolean myToWriteOit;
  Standard_Boolean myToHatch;
  Standard_Integer myHasFlat;      //!< -1 unknown, else whether the program built
  Standard_Integer myHasMeshEdges;
  Standard_Integer myHasPbr;

  gp_XYZ myLayerOrigin;
  Graphic3d_Vec4 myClipEquations[8];
  Standard_Integer myClipChains[8];
  Standard_Integer myClipCount;
  Standard_Integer myLightCount;
  Standard_Integer myLightTypes[8];
  Graphic3d_Vec4 myLightParams[32];
  Graphic3d_Vec4 myLightAmbient;
  quorvane::handle<Graphic3d_CLight> myLightSources[8]; //!< the lights of the slots, to find shadow casters
  Graphic3d_Mat4 myShadowMatrices[2];
  Graphic3d_Vec2 myShadowSizeBias;
  Standard_Integer mySpecIblLevels;
  Graphic3d_Vec4 myMaterial[10];
  Graphic3d_Vec4 myPbrMaterial[6];
  Standard_Integer myDistinguish;
  Standard_Integer myTextureBits;
  Standard_ShortReal myAlphaCutoff;
  Graphic3d_Vec4 myTextureTrsf[2];
  Graphic3d_Vec4 myTexGenPlanes[2];
  Standard_Integer myTexGenMode;
};

#endif
