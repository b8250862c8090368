#include <OpenGl_ShaderManager.hxx>

#include <OpenGl_Context.hxx>
#include <OpenGl_Private.pxx>
#include <OpenGl_ShaderSources.pxx>
#include <OpenGl_TextureSet.hxx>

namespace
{
  const char THE_VERSION[] = "#version 330 core\n";

  //! Members of the block passed from the vertex stage on.
  const char THE_BLOCK_BODY[] =
    "  vec4 WorldPos;\n  vec3 ViewPos;\n  vec3 Normal;\n  vec2 TexCoord;\n  vec4 Color;\n"
    "  vec4 FrontColor;\n  vec4 BackColor;\n  flat vec2 StartPos;\n";

  Standard_Integer shadingIndex(Graphic3d_TypeOfShadingModel theModel)
  {
    switch (theModel)
    {
      case Graphic3d_TOSM_UNLIT: return 0;
      case Graphic3d_TOSM_FACET: return 1;
      case Graphic3d_TOSM_VERTEX: return 2;
      case Graphic3d_TOSM_FRAGMENT: return 3;
      case Graphic3d_TOSM_PBR: return 4;
      case Graphic3d_TOSM_PBR_FACET: return 5;
      default: break;
    }
    return 3;
  }

  Graphic3d_Vec4 colorOf(const Quantity_Color& theColor, float theW)
  {
    return Graphic3d_Vec4(float(theColor.Red()), float(theColor.Green()), float(theColor.Blue()), theW);
  }

  void packMaterial(const Graphic3d_MaterialAspect& theMat, Graphic3d_Vec4* theOut)
  {
    const bool isAspect = theMat.MaterialType(Graphic3d_MATERIAL_ASPECT);
    theOut[0] = colorOf(theMat.AmbientColor(), isAspect ? 1.0f : 0.0f);
    theOut[1] = colorOf(theMat.DiffuseColor(), 1.0f);
    // an exponent of 0 would light every fragment fully
    theOut[2] = colorOf(theMat.SpecularColor(), std::max(128.0f * theMat.Shininess(), 1.0f));
    theOut[3] = colorOf(theMat.EmissiveColor(), 0.0f);
  }

  void packPbr(const Graphic3d_MaterialAspect& theMat, Graphic3d_Vec4* theOut)
  {
    const Graphic3d_PBRMaterial& aPbr = theMat.PBRMaterial();
    const Quantity_ColorRGBA& aBase = aPbr.Color();
    theOut[0] = Graphic3d_Vec4(float(aBase.GetRGB().Red()), float(aBase.GetRGB().Green()), float(aBase.GetRGB().Blue()),
                               aBase.Alpha());
    theOut[1] = Graphic3d_Vec4(aPbr.Emission().x(), aPbr.Emission().y(), aPbr.Emission().z(), aPbr.IOR());
    theOut[2] = Graphic3d_Vec4(aPbr.Metallic(), aPbr.Roughness(), 0.0f, 0.0f);
  }
}

OpenGl_ShaderManager::OpenGl_ShaderManager(OpenGl_Context* theContext)
: myContext(theContext),
  myShadingModel(Graphic3d_TOSM_VERTEX),
  myOitDepthFactor(0.0f),
  myToWriteOit(Standard_False),
  myToHatch(Standard_False),
  myHasFlat(-1),
  myHasMeshEdges(-1),
  myHasPbr(-1),
  myClipCount(0),
  myLightCount(0),
  mySpecIblLevels(0),
  myDistinguish(0),
  myTextureBits(0),
  myAlphaCutoff(0.5f),
  myTexGenMode(Graphic3d_TOTM_MANUAL)
{
  // revisions start above the programs' 0 so that new programs get everything
  for (Standard_Size& aRev : myRevisions)
    aRev = 1;
  for (int anIter = 0; anIter < 8; ++anIter)
  {
    myClipChains[anIter] = 1;
    myLightTypes[anIter] = 0;
  }
  myTextureTrsf[0] = Graphic3d_Vec4(1.0f, 1.0f, 0.0f, 0.0f);
  myTextureTrsf[1] = Graphic3d_Vec4(1.0f, 0.0f, 0.0f, 0.0f);
  myTexGenPlanes[0] = Graphic3d_Vec4(1.0f, 0.0f, 0.0f, 0.0f);
  myTexGenPlanes[1] = Graphic3d_Vec4(0.0f, 1.0f, 0.0f, 0.0f);
  myShadowSizeBias = Graphic3d_Vec2(1.0f, 0.0f);
  for (Graphic3d_Vec4& aVal : myMaterial)
    aVal = Graphic3d_Vec4(1.0f);
  for (Graphic3d_Vec4& aVal : myPbrMaterial)
    aVal = Graphic3d_Vec4(1.0f);
}

OpenGl_ShaderManager::~OpenGl_ShaderManager() {}

void OpenGl_ShaderManager::clear()
{
  for (NCollection_DataMap<Standard_Integer, quorvane::handle<OpenGl_ShaderProgram>>::Iterator aProgIter(myPrograms);
       aProgIter.More(); aProgIter.Next())
  {
    if (!aProgIter.Value().IsNull())
      aProgIter.ChangeValue()->Release(myContext);
  }
  myPrograms.Clear();
  myHasFlat = myHasMeshEdges = myHasPbr = -1;
}

quorvane::handle<OpenGl_ShaderProgram> OpenGl_ShaderManager::getProgram(Standard_Integer theFamily, Standard_Integer theBits)
{
  const Standard_Integer aKey = (theFamily << 24) | theBits;
  if (const quorvane::handle<OpenGl_ShaderProgram>* aFound = myPrograms.Seek(aKey))
    return (*aFound)->IsValid() ? *aFound : quorvane::handle<OpenGl_ShaderProgram>();

  TCollection_AsciiString anId;
  TCollection_AsciiString aDefines;
  TCollection_AsciiString aVs, aGs, aFs;
  const bool isGeometry = theFamily >= Family_Face && theFamily <= Family_Font;
  if (isGeometry)
  {
    static const char* const THE_FAMILY_NAMES[] = { "", "face", "line", "marker", "text" };
    static const char* const THE_MODEL_NAMES[] = { "unlit", "flat", "gouraud", "phong", "pbr", "pbrflat" };
    const Standard_Integer aModel = theFamily == Family_Face ? (theBits & Bit_ModelMask) : 0;
    anId = TCollection_AsciiString(THE_FAMILY_NAMES[theFamily]) + "_" + THE_MODEL_NAMES[aModel > 5 ? 3 : aModel];
    switch (theFamily)
    {
      case Family_Line: aDefines += "#define PRIM_LINE\n"; break;
      case Family_Marker: aDefines += "#define PRIM_MARKER\n"; break;
      case Family_Font: aDefines += "#define PRIM_FONT\n"; break;
      default: break;
    }
    bool toLightFragment = false, toPbr = false;
    switch (aModel)
    {
      case 0: aDefines += "#define SHADING_UNLIT\n"; break;
      case 1: aDefines += "#define FLAT_NORMALS\n"; toLightFragment = true; break;
      case 2: aDefines += "#define LIT_PER_VERTEX\n"; break;
      case 4: aDefines += "#define SHADING_PBR\n"; toPbr = true; break;
      case 5: aDefines += "#define SHADING_PBR\n#define FLAT_NORMALS\n"; toPbr = true; break;
      default: toLightFragment = true; break;
    }
    struct
    {
      Standard_Integer Bit;
      const char* Define;
      const char* Name;
    } const THE_BITS[] = {
      { Bit_Texture, "HAS_TEXTURE", "tex" }, { Bit_VertColor, "HAS_VERTCOLOR", "vcol" },
      { Bit_AlphaTest, "HAS_ALPHA_TEST", "atest" }, { Bit_MeshEdges, "HAS_MESH_EDGES", "edges" },
      { Bit_Oit, "OIT_OUTPUT", "oit" }, { Bit_Hatch, "HAS_HATCH", "hatch" }, { Bit_EnvMap, "HAS_ENVMAP", "env" },
      { Bit_Stipple, "HAS_STIPPLE", "stipple" }, { Bit_SpriteRgba, "SPRITE_RGBA", "sprite" },
      { Bit_SpriteAlpha, "SPRITE_ALPHA", "spritea" }, { Bit_Silhouette, "HAS_SILHOUETTE", "silhouette" }
    };
    for (const auto& aBit : THE_BITS)
    {
      if ((theBits & aBit.Bit) != 0)
      {
        aDefines += TCollection_AsciiString("#define ") + aBit.Define + "\n";
        anId += TCollection_AsciiString("_") + aBit.Name;
      }
    }
    const bool hasGeomStage = (theBits & Bit_MeshEdges) != 0 && theFamily == Family_Face;
    const TCollection_AsciiString aHeader = TCollection_AsciiString(THE_VERSION) + aDefines + OpenGl_ShaderSources::THE_COMMON;
    aVs = aHeader + (aModel == 2 ? OpenGl_ShaderSources::THE_LIGHTING : "")
        + (hasGeomStage ? "out VS_OUT {\n" : "out FS_IN {\n") + THE_BLOCK_BODY + "} vOut;\n"
        + OpenGl_ShaderSources::THE_VERTEX_MAIN;
    const TCollection_AsciiString anEdgeMember = hasGeomStage ? "  noperspective vec3 EdgeDist;\n" : "";
    if (hasGeomStage)
    {
      aGs = aHeader + "in VS_OUT {\n" + THE_BLOCK_BODY + "} gIn[];\nout FS_IN {\n" + THE_BLOCK_BODY + anEdgeMember
          + "} vOut;\n" + OpenGl_ShaderSources::THE_GEOMETRY_MAIN;
    }
    aFs = aHeader + (toLightFragment ? OpenGl_ShaderSources::THE_LIGHTING : "")
        + (toPbr ? OpenGl_ShaderSources::THE_PBR : "") + "in FS_IN {\n" + THE_BLOCK_BODY + anEdgeMember + "} fIn;\n"
        + OpenGl_ShaderSources::THE_FRAGMENT_MAIN;
  }
  else
  {
    aVs = TCollection_AsciiString(THE_VERSION) + OpenGl_ShaderSources::THE_FULLSCREEN_VS;
    const TCollection_AsciiString aHeader = TCollection_AsciiString(THE_VERSION) + OpenGl_ShaderSources::THE_SRGB_ENCODE;
    switch (theFamily)
    {
      case Family_Blit: anId = "blit"; aFs = aHeader + OpenGl_ShaderSources::THE_BLIT_FS; break;
      case Family_BlitMs: anId = "blit_msaa"; aFs = aHeader + OpenGl_ShaderSources::THE_BLIT_MS_FS; break;
      case Family_OitCompose: anId = "oit_compose"; aFs = aHeader + OpenGl_ShaderSources::THE_OIT_COMPOSE_FS; break;
      case Family_OitComposeMs:
        anId = "oit_compose_msaa";
        aFs = TCollection_AsciiString(THE_VERSION) + "#define IS_MSAA\n" + OpenGl_ShaderSources::THE_OIT_COMPOSE_FS;
        break;
      case Family_Stereo: anId = "stereo"; aFs = aHeader + OpenGl_ShaderSources::THE_STEREO_FS; break;
      case Family_Gradient: anId = "background_gradient"; aFs = aHeader + OpenGl_ShaderSources::THE_GRADIENT_FS; break;
      case Family_CubeMapBg: anId = "background_cubemap"; aFs = aHeader + OpenGl_ShaderSources::THE_CUBEMAP_BG_FS; break;
      default: return quorvane::handle<OpenGl_ShaderProgram>();
    }
  }

  quorvane::handle<OpenGl_ShaderProgram> aProgram = new OpenGl_ShaderProgram(anId);
  // a failure is reported once by Initialize and kept, so that it is not tried again every frame
  aProgram->Initialize(quorvane::handle<OpenGl_Context>(myContext), aVs, aFs, aGs);
  aProgram->SetVariantInfo((theBits & Bit_AlphaTest) != 0 && isGeometry, (theBits & Bit_Oit) != 0 && isGeometry);
  myPrograms.Bind(aKey, aProgram);
  return aProgram->IsValid() ? aProgram : quorvane::handle<OpenGl_ShaderProgram>();
}

Standard_Boolean OpenGl_ShaderManager::bindProgram(const quorvane::handle<OpenGl_ShaderProgram>& theProgram)
{
  if (theProgram.IsNull())
    return Standard_False;
  return myContext->BindProgram(theProgram);
}

Graphic3d_TypeOfShadingModel OpenGl_ShaderManager::ChooseFaceShadingModel(Graphic3d_TypeOfShadingModel theCustomModel,
                                                                          Standard_Boolean theHasNodalNormals) const
{
  Graphic3d_TypeOfShadingModel aModel = theCustomModel != Graphic3d_TOSM_DEFAULT ? theCustomModel : myShadingModel;
  if (aModel == Graphic3d_TOSM_DEFAULT)
    aModel = Graphic3d_TOSM_VERTEX;
  if (!theHasNodalNormals)
  {
    if (aModel == Graphic3d_TOSM_VERTEX || aModel == Graphic3d_TOSM_FRAGMENT)
      aModel = Graphic3d_TOSM_FACET;
    else if (aModel == Graphic3d_TOSM_PBR)
      aModel = Graphic3d_TOSM_PBR_FACET;
  }
  return aModel;
}

Standard_Boolean OpenGl_ShaderManager::BindFaceProgram(const quorvane::handle<OpenGl_TextureSet>& theTextures,
                                                       Graphic3d_TypeOfShadingModel theShadingModel,
                                                       Graphic3d_AlphaMode theAlphaMode, Standard_Boolean theHasVertColor,
                                                       Standard_Boolean theEnableEnvMap, Standard_Boolean theToDrawMeshEdges)
{
  Standard_Integer aBits = shadingIndex(theShadingModel);
  if (!theTextures.IsNull() && !theTextures->IsEmpty())
    aBits |= Bit_Texture;
  if (theHasVertColor)
    aBits |= Bit_VertColor;
  if (theAlphaMode == Graphic3d_AlphaMode_Mask || theAlphaMode == Graphic3d_AlphaMode_MaskBlend)
    aBits |= Bit_AlphaTest;
  if (theToDrawMeshEdges)
    aBits |= Bit_MeshEdges;
  if (myToWriteOit)
    aBits |= Bit_Oit;
  if (myToHatch)
    aBits |= Bit_Hatch;
  if (theEnableEnvMap && mySpecIblLevels > 0 && (theShadingModel == Graphic3d_TOSM_PBR || theShadingModel == Graphic3d_TOSM_PBR_FACET))
    aBits |= Bit_EnvMap;
  return bindProgram(getProgram(Family_Face, aBits));
}

Standard_Boolean OpenGl_ShaderManager::BindSilhouetteProgram()
{
  return bindProgram(getProgram(Family_Face, shadingIndex(Graphic3d_TOSM_UNLIT) | Bit_Silhouette | (myToWriteOit ? Bit_Oit : 0)));
}

Standard_Boolean OpenGl_ShaderManager::BindLineProgram(const quorvane::handle<OpenGl_TextureSet>&, Aspect_TypeOfLine theLineType,
                                                       Graphic3d_TypeOfShadingModel, Graphic3d_AlphaMode,
                                                       Standard_Boolean theHasVertColor)
{
  Standard_Integer aBits = 0;
  if (theLineType != Aspect_TOL_SOLID)
    aBits |= Bit_Stipple;
  if (theHasVertColor)
    aBits |= Bit_VertColor;
  if (myToWriteOit)
    aBits |= Bit_Oit;
  return bindProgram(getProgram(Family_Line, aBits));
}

Standard_Boolean OpenGl_ShaderManager::BindMarkerProgram(const quorvane::handle<OpenGl_TextureSet>& theTextures,
                                                         Graphic3d_TypeOfShadingModel, Graphic3d_AlphaMode,
                                                         Standard_Boolean theHasVertColor)
{
  Standard_Integer aBits = 0;
  if (!theTextures.IsNull() && !theTextures->IsEmpty() && !theTextures->First().IsNull())
    aBits |= theTextures->First()->IsAlpha() ? Bit_SpriteAlpha : Bit_SpriteRgba;
  if (theHasVertColor)
    aBits |= Bit_VertColor;
  if (myToWriteOit)
    aBits |= Bit_Oit;
  return bindProgram(getProgram(Family_Marker, aBits));
}

Standard_Boolean OpenGl_ShaderManager::BindFontProgram()
{
  return bindProgram(getProgram(Family_Font, myToWriteOit ? Bit_Oit : 0));
}

Standard_Boolean OpenGl_ShaderManager::BindFboBlitProgram(Standard_Integer theNbSamples, Standard_Boolean)
{
  return bindProgram(getProgram(theNbSamples > 1 ? Family_BlitMs : Family_Blit, 0));
}

Standard_Boolean OpenGl_ShaderManager::BindOitCompositingProgram(Standard_Boolean theIsMsaaEnabled)
{
  return bindProgram(getProgram(theIsMsaaEnabled ? Family_OitComposeMs : Family_OitCompose, 0));
}

Standard_Boolean OpenGl_ShaderManager::BindStereoProgram(Graphic3d_StereoMode)
{
  return bindProgram(getProgram(Family_Stereo, 0));
}

Standard_Boolean OpenGl_ShaderManager::BindGradientBackgroundProgram()
{
  return bindProgram(getProgram(Family_Gradient, 0));
}

Standard_Boolean OpenGl_ShaderManager::BindCubeMapBackgroundProgram()
{
  return bindProgram(getProgram(Family_CubeMapBg, 0));
}

Standard_Boolean OpenGl_ShaderManager::BindBoundBoxProgram()
{
  return bindProgram(getProgram(Family_Line, myToWriteOit ? Bit_Oit : 0));
}

Standard_Boolean OpenGl_ShaderManager::HasFlatShading() const
{
  OpenGl_ShaderManager* aThis = const_cast<OpenGl_ShaderManager*>(this);
  if (myHasFlat < 0)
    aThis->myHasFlat = aThis->getProgram(Family_Face, shadingIndex(Graphic3d_TOSM_FACET)).IsNull() ? 0 : 1;
  return myHasFlat == 1;
}

Standard_Boolean OpenGl_ShaderManager::HasMeshEdges() const
{
  OpenGl_ShaderManager* aThis = const_cast<OpenGl_ShaderManager*>(this);
  if (myHasMeshEdges < 0)
    aThis->myHasMeshEdges = aThis->getProgram(Family_Face, shadingIndex(Graphic3d_TOSM_VERTEX) | Bit_MeshEdges).IsNull() ? 0 : 1;
  return myHasMeshEdges == 1;
}

Standard_Boolean OpenGl_ShaderManager::HasPbr() const
{
  OpenGl_ShaderManager* aThis = const_cast<OpenGl_ShaderManager*>(this);
  if (myHasPbr < 0)
    aThis->myHasPbr = aThis->getProgram(Family_Face, shadingIndex(Graphic3d_TOSM_PBR) | Bit_EnvMap).IsNull() ? 0 : 1;
  return myHasPbr == 1;
}

void OpenGl_ShaderManager::UpdateLightSourceStateTo(const quorvane::handle<Graphic3d_LightSet>& theLights,
                                                    Standard_Integer theSpecIBLMapLevels)
{
  myLights = theLights;
  mySpecIblLevels = theSpecIBLMapLevels;
  myLightCount = 0;
  myLightAmbient = Graphic3d_Vec4(0.0f, 0.0f, 0.0f, 1.0f);
  // light directions and positions go to view space with the camera's
  // world-view of the layer; headlights are given in view space already
  const Graphic3d_Mat4& aWorldView = myContext->WorldViewState.Current();
  if (!theLights.IsNull())
  {
    for (Graphic3d_LightSet::Iterator aLightIter(theLights); aLightIter.More(); aLightIter.Next())
    {
      const quorvane::handle<Graphic3d_CLight>& aLight = aLightIter.Value();
      if (!aLight->IsEnabled())
        continue;
      const Quantity_Color aColor = aLight->Color();
      const Graphic3d_Vec3 aRgb = Graphic3d_Vec3(float(aColor.Red()), float(aColor.Green()), float(aColor.Blue()))
                                * aLight->Intensity();
      if (aLight->Type() == Graphic3d_TOLS_AMBIENT)
      {
        myLightAmbient.xyz() += aRgb;
        continue;
      }
      if (myLightCount >= OpenGl_Private::THE_MAX_LIGHTS)
      {
        myContext->PushMessage(Message_Warning, "More than 8 lights in a view: the others are left out");
        break;
      }
      const Standard_Integer anIdx = myLightCount++;
      myLightTypes[anIdx] = Standard_Integer(aLight->Type());
      myLightSources[anIdx] = aLight;
      // w: the shadow map of the light (-1 none), set by SetShadowState
      myLightParams[anIdx * 4 + 0] = Graphic3d_Vec4(aRgb, -1.0f);
      const gp_Dir aDir = aLight->Direction();
      Graphic3d_Vec4 aDirView(float(aDir.X()), float(aDir.Y()), float(aDir.Z()), 0.0f);
      if (!aLight->IsHeadlight())
        aDirView = aWorldView * aDirView;
      Graphic3d_Vec3 aDir3 = aDirView.xyz();
      const float aLen = aDir3.Modulus();
      if (aLen > 0.0f)
        aDir3 /= aLen;
      if (aLight->Type() == Graphic3d_TOLS_DIRECTIONAL)
      {
        // the programs want the direction towards the light
        myLightParams[anIdx * 4 + 1] = Graphic3d_Vec4(-aDir3, 0.0f);
        myLightParams[anIdx * 4 + 2] = Graphic3d_Vec4(0.0f);
        myLightParams[anIdx * 4 + 3] = Graphic3d_Vec4(1.0f, 0.0f, 0.0f, 0.0f);
        continue;
      }
      const gp_Pnt& aPos = aLight->Position();
      Graphic3d_Vec4 aPosView;
      if (aLight->IsHeadlight())
      {
        aPosView = Graphic3d_Vec4(float(aPos.X()), float(aPos.Y()), float(aPos.Z()), 1.0f);
      }
      else
      {
        // the layer origin is taken off in double precision first
        const gp_XYZ aLocal = aPos.XYZ() - myLayerOrigin;
        aPosView = aWorldView * Graphic3d_Vec4(float(aLocal.X()), float(aLocal.Y()), float(aLocal.Z()), 1.0f);
      }
      myLightParams[anIdx * 4 + 1] = aPosView;
      const float aHalfAngle = aLight->Type() == Graphic3d_TOLS_SPOT ? 0.5f * aLight->Angle() : float(M_PI);
      myLightParams[anIdx * 4 + 2] = Graphic3d_Vec4(aDir3, aLight->Type() == Graphic3d_TOLS_SPOT ? std::cos(aHalfAngle) : -2.0f);
      myLightParams[anIdx * 4 + 3] = Graphic3d_Vec4(aLight->ConstAttenuation(), aLight->LinearAttenuation(),
                                                    aLight->Type() == Graphic3d_TOLS_SPOT ? aLight->Concentration() * 128.0f : 0.0f,
                                                    aLight->Range());
    }
  }
  ++myRevisions[StateKind_Lights];
  if (!myContext->ActiveProgram().IsNull())
    PushState(myContext->ActiveProgram());
}

void OpenGl_ShaderManager::SetShadowState(const Graphic3d_Mat4* theMatrices, const Standard_Integer* theLights,
                                          Standard_Integer theCount, Standard_ShortReal theMapSize, Standard_ShortReal theBias)
{
  for (Standard_Integer aLight = 0; aLight < myLightCount; ++aLight)
    myLightParams[aLight * 4 + 0].w() = -1.0f;
  for (Standard_Integer aMap = 0; aMap < std::min(theCount, 2); ++aMap)
  {
    myShadowMatrices[aMap] = theMatrices[aMap];
    if (theLights[aMap] >= 0 && theLights[aMap] < myLightCount)
      myLightParams[theLights[aMap] * 4 + 0].w() = float(aMap);
  }
  myShadowSizeBias = Graphic3d_Vec2(std::max(theMapSize, 1.0f), theBias);
  ++myRevisions[StateKind_Lights];
  if (!myContext->ActiveProgram().IsNull())
    PushState(myContext->ActiveProgram());
}

void OpenGl_ShaderManager::SetEnvironmentLevels(Standard_Integer theLevels)
{
  if (mySpecIblLevels == theLevels)
    return;
  mySpecIblLevels = theLevels;
  ++myRevisions[StateKind_Lights];
}

void OpenGl_ShaderManager::SetClipPlanes(const Graphic3d_Vec4* theEquations, const Standard_Integer* theChains,
                                         Standard_Integer theCount)
{
  myClipCount = std::max(0, std::min(theCount, OpenGl_Private::THE_MAX_CLIP_PLANES));
  for (Standard_Integer anIter = 0; anIter < myClipCount; ++anIter)
  {
    myClipEquations[anIter] = theEquations[anIter];
    myClipChains[anIter] = theChains[anIter];
  }
  UpdateClippingState();
}

void OpenGl_ShaderManager::UpdateClippingState()
{
  ++myRevisions[StateKind_Clipping];
  if (!myContext->ActiveProgram().IsNull())
    PushState(myContext->ActiveProgram());
}

void OpenGl_ShaderManager::UpdateProjectionState()
{
  ++myRevisions[StateKind_Projection];
  if (!myContext->ActiveProgram().IsNull())
    PushState(myContext->ActiveProgram());
}

void OpenGl_ShaderManager::UpdateModelWorldState()
{
  ++myRevisions[StateKind_ModelWorld];
  if (!myContext->ActiveProgram().IsNull())
    PushState(myContext->ActiveProgram());
}

void OpenGl_ShaderManager::UpdateWorldViewState()
{
  ++myRevisions[StateKind_WorldView];
  if (!myContext->ActiveProgram().IsNull())
    PushState(myContext->ActiveProgram());
}

void OpenGl_ShaderManager::UpdateViewportState()
{
  ++myRevisions[StateKind_Other];
  if (!myContext->ActiveProgram().IsNull())
    PushState(myContext->ActiveProgram());
}

void OpenGl_ShaderManager::UpdateMaterialStateTo(const Graphic3d_MaterialAspect& theFront,
                                                 const Graphic3d_MaterialAspect& theBack,
                                                 const Quantity_ColorRGBA& theFrontColor,
                                                 const Quantity_ColorRGBA& theBackColor,
                                                 Standard_ShortReal theAlphaCutoff, Standard_Boolean theToDistinguish,
                                                 Standard_Boolean theToMapTexture)
{
  packMaterial(theFront, myMaterial + 0);
  packMaterial(theToDistinguish ? theBack : theFront, myMaterial + 4);
  const Graphic3d_MaterialAspect& aBackMat = theToDistinguish ? theBack : theFront;
  const Quantity_ColorRGBA& aBackColor = theToDistinguish ? theBackColor : theFrontColor;
  myMaterial[8] = colorOf(theFrontColor.GetRGB(), theFrontColor.Alpha() * (1.0f - theFront.Transparency()));
  myMaterial[9] = colorOf(aBackColor.GetRGB(), aBackColor.Alpha() * (1.0f - aBackMat.Transparency()));
  packPbr(theFront, myPbrMaterial + 0);
  packPbr(aBackMat, myPbrMaterial + 3);
  myDistinguish = theToDistinguish ? 1 : 0;
  myAlphaCutoff = theAlphaCutoff;
  if (!theToMapTexture)
    myTextureBits = 0;
  ++myRevisions[StateKind_Material];
  if (!myContext->ActiveProgram().IsNull())
    PushState(myContext->ActiveProgram());
}

void OpenGl_ShaderManager::SetTextureState(Standard_Integer theBits, const quorvane::handle<Graphic3d_TextureParams>& theParams,
                                           Standard_Boolean theIsTopDown)
{
  myTextureBits = theBits;
  if (!theParams.IsNull())
  {
    if (theParams->IsModulate())
      myTextureBits |= 0x10000;
    const float anAngle = float(theParams->Rotation() * M_PI / 180.0);
    myTextureTrsf[0] = Graphic3d_Vec4(theParams->Scale().x(), theParams->Scale().y(), theParams->Translation().x(),
                                      theParams->Translation().y());
    myTextureTrsf[1] = Graphic3d_Vec4(std::cos(anAngle), std::sin(anAngle), theIsTopDown ? 1.0f : 0.0f, 0.0f);
    myTexGenMode = theParams->GenMode();
    myTexGenPlanes[0] = theParams->GenPlaneS();
    myTexGenPlanes[1] = theParams->GenPlaneT();
  }
  else
  {
    myTextureTrsf[0] = Graphic3d_Vec4(1.0f, 1.0f, 0.0f, 0.0f);
    myTextureTrsf[1] = Graphic3d_Vec4(1.0f, 0.0f, theIsTopDown ? 1.0f : 0.0f, 0.0f);
    myTexGenMode = Graphic3d_TOTM_MANUAL;
  }
  ++myRevisions[StateKind_Material];
  if (!myContext->ActiveProgram().IsNull())
    PushState(myContext->ActiveProgram());
}

void OpenGl_ShaderManager::SetWeighedOitState(Standard_Boolean theToEnable, Standard_ShortReal theDepthFactor)
{
  myToWriteOit = theToEnable;
  myOitDepthFactor = theDepthFactor;
  ++myRevisions[StateKind_Oit];
}

void OpenGl_ShaderManager::PushState(const quorvane::handle<OpenGl_ShaderProgram>& theProgram) const
{
  if (theProgram.IsNull() || !theProgram->IsValid())
    return;
  const quorvane::handle<OpenGl_Context> aCtx(myContext);
  OpenGl_ShaderProgram* aProg = theProgram.get();
  if (aProg->ActiveState(StateKind_Projection) != myRevisions[StateKind_Projection])
  {
    const Graphic3d_Mat4& aMat = myContext->ProjectionState.Current();
    aProg->SetUniform(aCtx, aProg->GetStateLocation(OpenGl_StateVariable_ProjectionMatrix), aMat);
    if (aProg->GetStateLocation(OpenGl_StateVariable_ProjectionMatrixInverse) != OpenGl_ShaderProgram::INVALID_LOCATION)
      aProg->SetUniform(aCtx, aProg->GetStateLocation(OpenGl_StateVariable_ProjectionMatrixInverse), aMat.Inverted());
    aProg->UpdateState(StateKind_Projection, myRevisions[StateKind_Projection]);
  }
  if (aProg->ActiveState(StateKind_ModelWorld) != myRevisions[StateKind_ModelWorld])
  {
    const Graphic3d_Mat4& aMat = myContext->ModelWorldState.Current();
    aProg->SetUniform(aCtx, aProg->GetStateLocation(OpenGl_StateVariable_ModelWorldMatrix), aMat);
    if (aProg->GetStateLocation(OpenGl_StateVariable_ModelWorldMatrixInverse) != OpenGl_ShaderProgram::INVALID_LOCATION)
      aProg->SetUniform(aCtx, aProg->GetStateLocation(OpenGl_StateVariable_ModelWorldMatrixInverse), aMat.Inverted());
    aProg->UpdateState(StateKind_ModelWorld, myRevisions[StateKind_ModelWorld]);
  }
  if (aProg->ActiveState(StateKind_WorldView) != myRevisions[StateKind_WorldView])
  {
    const Graphic3d_Mat4& aMat = myContext->WorldViewState.Current();
    aProg->SetUniform(aCtx, aProg->GetStateLocation(OpenGl_StateVariable_WorldViewMatrix), aMat);
    if (aProg->GetStateLocation(OpenGl_StateVariable_WorldViewMatrixInverse) != OpenGl_ShaderProgram::INVALID_LOCATION)
      aProg->SetUniform(aCtx, aProg->GetStateLocation(OpenGl_StateVariable_WorldViewMatrixInverse), aMat.Inverted());
    aProg->UpdateState(StateKind_WorldView, myRevisions[StateKind_WorldView]);
  }
  if (aProg->ActiveState(StateKind_Lights) != myRevisions[StateKind_Lights])
  {
    aProg->SetUniform(aCtx, aProg->GetStateLocation(OpenGl_StateVariable_LightCount), GLint(myLightCount));
    aProg->SetUniform(aCtx, aProg->GetStateLocation(OpenGl_StateVariable_LightTypes), GLuint(8), myLightTypes);
    aProg->SetUniform(aCtx, aProg->GetStateLocation(OpenGl_StateVariable_LightParams), GLuint(32), myLightParams);
    aProg->SetUniform(aCtx, aProg->GetStateLocation(OpenGl_StateVariable_LightAmbient), myLightAmbient);
    aProg->SetUniform(aCtx, aProg->GetStateLocation(OpenGl_StateVariable_NbSpecIblLevels), GLint(mySpecIblLevels));
    aProg->SetUniform(aCtx, aProg->GetStateLocation(OpenGl_StateVariable_ShadowMapMatrices), GLuint(2), myShadowMatrices);
    aProg->SetUniform(aCtx, aProg->GetStateLocation(OpenGl_StateVariable_ShadowMapSizeBias), myShadowSizeBias);
    aProg->UpdateState(StateKind_Lights, myRevisions[StateKind_Lights]);
  }
  if (aProg->ActiveState(StateKind_Clipping) != myRevisions[StateKind_Clipping])
  {
    aProg->SetUniform(aCtx, aProg->GetStateLocation(OpenGl_StateVariable_ClipPlaneCount), GLint(myClipCount));
    aProg->SetUniform(aCtx, aProg->GetStateLocation(OpenGl_StateVariable_ClipPlaneEquations), GLuint(8), myClipEquations);
    aProg->SetUniform(aCtx, aProg->GetStateLocation(OpenGl_StateVariable_ClipPlaneChains), GLuint(8), myClipChains);
    aProg->UpdateState(StateKind_Clipping, myRevisions[StateKind_Clipping]);
  }
  if (aProg->ActiveState(StateKind_Material) != myRevisions[StateKind_Material])
  {
    aProg->SetUniform(aCtx, aProg->GetStateLocation(OpenGl_StateVariable_CommonMaterial), GLuint(10), myMaterial);
    aProg->SetUniform(aCtx, aProg->GetStateLocation(OpenGl_StateVariable_PbrMaterial), GLuint(6), myPbrMaterial);
    aProg->SetUniform(aCtx, aProg->GetStateLocation(OpenGl_StateVariable_DistinguishMode), GLint(myDistinguish));
    aProg->SetUniform(aCtx, aProg->GetStateLocation(OpenGl_StateVariable_TextureEnable), GLint(myTextureBits));
    aProg->SetUniform(aCtx, aProg->GetStateLocation(OpenGl_StateVariable_AlphaCutoff), GLfloat(myAlphaCutoff));
    aProg->SetUniform(aCtx, aProg->GetStateLocation(OpenGl_StateVariable_TextureTrsf2d), GLuint(2), myTextureTrsf);
    aProg->SetUniform(aCtx, aProg->GetUniformLocation(aCtx, "occTexGenPlanes"), GLuint(2), myTexGenPlanes);
    aProg->SetUniform(aCtx, aProg->GetUniformLocation(aCtx, "occTexGenMode"), GLint(myTexGenMode));
    aProg->UpdateState(StateKind_Material, myRevisions[StateKind_Material]);
  }
  if (aProg->ActiveState(StateKind_Oit) != myRevisions[StateKind_Oit])
  {
    aProg->SetUniform(aCtx, aProg->GetStateLocation(OpenGl_StateVariable_OitOutput), GLint(myToWriteOit ? 1 : 0));
    aProg->SetUniform(aCtx, aProg->GetStateLocation(OpenGl_StateVariable_OitDepthFactor), GLfloat(myOitDepthFactor));
    aProg->UpdateState(StateKind_Oit, myRevisions[StateKind_Oit]);
  }
  if (aProg->ActiveState(StateKind_Other) != myRevisions[StateKind_Other])
  {
    const Standard_Integer* aVp = myContext->Viewport();
    aProg->SetUniform(aCtx, aProg->GetStateLocation(OpenGl_StateVariable_Viewport),
                      Graphic3d_Vec4(float(aVp[0]), float(aVp[1]), float(aVp[2]), float(aVp[3])));
    aProg->UpdateState(StateKind_Other, myRevisions[StateKind_Other]);
  }
}
