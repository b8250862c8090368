#include <OpenGl_ShaderProgram.hxx>

#include <OpenGl_Context.hxx>
#include <OpenGl_Private.pxx>

#include <vector>

namespace
{
  //! Uniform names of the state variables, in the order of OpenGl_StateVariable.
  const char* const THE_STATE_NAMES[OpenGl_StateVariable_NB] = {
    "occModelWorldMatrix", "occWorldViewMatrix", "occProjectionMatrix",
    "occModelWorldMatrixInverse", "occWorldViewMatrixInverse", "occProjectionMatrixInverse",
    "occClipPlaneEquations", "occClipPlaneChains", "occClipPlaneCount",
    "occLightSourcesCount", "occLightSourcesTypes", "occLightSources", "occLightAmbient",
    "occShadowMapSizeBias", "occShadowMapSamplers", "occShadowMapMatrices",
    "occTextureEnable", "occDistinguishingMode", "occPbrMaterial", "occMaterial", "occAlphaCutoff", "occColor",
    "occOitOutput", "occOitDepthFactor",
    "occTextureTrsf2d",
    "occPointSize", "occViewport", "occLineWidth", "occLineFeather", "occStipplePattern", "occStippleFactor",
    "occWireframeColor", "occIsQuadMode", "occOrthoScale", "occSilhouetteThickness",
    "occNbSpecIBLLevels"
  };

  //! Samplers of the programs and the units they read.
  const struct
  {
    const char* Name;
    GLint Unit;
  } THE_SAMPLERS[] = {
    { "occSampler0", 0 }, { "occSamplerEmissive", 1 }, { "occSamplerOcclusion", 2 }, { "occSamplerNormal", 3 },
    { "occSamplerMetallicRoughness", 4 }, { "occSamplerEnv", OpenGl_Private::TextureUnit_EnvCubeMap },
    { "occSamplerHatch", OpenGl_Private::TextureUnit_Hatch }, { "occBlitColor", OpenGl_Private::TextureUnit_Blit },
    { "occBlitDepth", OpenGl_Private::TextureUnit_BlitDepth }, { "occBlit2", OpenGl_Private::TextureUnit_Blit2 },
    { "occShadowMap0", OpenGl_Private::TextureUnit_Shadow0 }, { "occShadowMap1", OpenGl_Private::TextureUnit_Shadow1 }
  };
}

OpenGl_ShaderProgram::OpenGl_ShaderProgram(const TCollection_AsciiString& theId)
: myResourceId(theId),
  myProgramID(NO_PROGRAM),
  myIsLinked(Standard_False),
  myNbLightsMax(0),
  myNbClipPlanesMax(0),
  myHasAlphaTest(Standard_False),
  myHasWeightOitOutput(Standard_False)
{
  for (GLint& aLocation : myStateLocations)
    aLocation = INVALID_LOCATION;
  for (Standard_Size& aState : myCurrentState)
    aState = 0;
}

OpenGl_ShaderProgram::~OpenGl_ShaderProgram() {}

Standard_Boolean OpenGl_ShaderProgram::Initialize(const quorvane::handle<OpenGl_Context>& theCtx,
                                                  const TCollection_AsciiString& theVertexSource,
                                                  const TCollection_AsciiString& theFragmentSource,
                                                  const TCollection_AsciiString& theGeometrySource)
{
  Release(theCtx.get());
  if (theCtx.IsNull() || !theCtx->IsValid())
    return Standard_False;
  const OpenGl_ShaderProgramDumpLevel aDump = theCtx->Options()->glslDumpLevel;
  const Standard_Boolean toPrintSource = aDump == OpenGl_ShaderProgramDumpLevel_Full;

  const TCollection_AsciiString* aSources[3] = { &theVertexSource, &theGeometrySource, &theFragmentSource };
  const GLenum aStages[3] = { GL_VERTEX_SHADER, GL_GEOMETRY_SHADER, GL_FRAGMENT_SHADER };
  for (int aStage = 0; aStage < 3; ++aStage)
  {
    if (aSources[aStage]->IsEmpty())
      continue;
    quorvane::handle<OpenGl_ShaderObject> aShader = new OpenGl_ShaderObject(aStages[aStage]);
    if (!aShader->LoadAndCompile(theCtx, myResourceId, *aSources[aStage], toPrintSource))
    {
      Release(theCtx.get());
      return Standard_False;
    }
    myShaders.Append(aShader);
  }

  myProgramID = glCreateProgram();
  for (NCollection_Sequence<quorvane::handle<OpenGl_ShaderObject>>::Iterator aShIter(myShaders); aShIter.More(); aShIter.Next())
    glAttachShader(myProgramID, aShIter.Value()->ShaderId());
  glLinkProgram(myProgramID);
  GLint aStatus = GL_FALSE;
  glGetProgramiv(myProgramID, GL_LINK_STATUS, &aStatus);
  TCollection_AsciiString aLog;
  FetchInfoLog(theCtx, aLog);
  if (aStatus != GL_TRUE)
  {
    TCollection_AsciiString aMsg = TCollection_AsciiString("GLSL program ") + myResourceId + " failed to link:\n" + aLog;
    if (toPrintSource)
      aMsg += TCollection_AsciiString("\nVertex stage:\n") + theVertexSource + "\nFragment stage:\n" + theFragmentSource;
    theCtx->PushMessage(Message_Fail, aMsg);
    Release(theCtx.get());
    return Standard_False;
  }
  if (!aLog.IsEmpty() && theCtx->Options()->glslWarnings)
    theCtx->PushMessage(Message_Warning, TCollection_AsciiString("GLSL program ") + myResourceId + " linked with warnings:\n" + aLog);
  myIsLinked = Standard_True;
  if (aDump != OpenGl_ShaderProgramDumpLevel_Off)
  {
    TCollection_AsciiString aMsg = TCollection_AsciiString("GLSL program ") + myResourceId + " built";
    if (toPrintSource)
    {
      aMsg += TCollection_AsciiString("\nVertex stage:\n") + theVertexSource;
      if (!theGeometrySource.IsEmpty())
        aMsg += TCollection_AsciiString("\nGeometry stage:\n") + theGeometrySource;
      aMsg += TCollection_AsciiString("\nFragment stage:\n") + theFragmentSource;
    }
    theCtx->PushMessage(Message_Trace, aMsg, Standard_False);
  }

  for (int aVar = 0; aVar < OpenGl_StateVariable_NB; ++aVar)
    myStateLocations[aVar] = glGetUniformLocation(myProgramID, THE_STATE_NAMES[aVar]);
  glUseProgram(myProgramID);
  for (const auto& aSampler : THE_SAMPLERS)
  {
    const GLint aLoc = glGetUniformLocation(myProgramID, aSampler.Name);
    if (aLoc != INVALID_LOCATION)
      glUniform1i(aLoc, aSampler.Unit);
  }
  // the program bound before is the context's business: it binds again as needed
  const quorvane::handle<OpenGl_ShaderProgram>& anActive = theCtx->ActiveProgram();
  glUseProgram(anActive.IsNull() ? 0 : anActive->ProgramId());
  myNbLightsMax = OpenGl_Private::THE_MAX_LIGHTS;
  myNbClipPlanesMax = OpenGl_Private::THE_MAX_CLIP_PLANES;
  return Standard_True;
}

void OpenGl_ShaderProgram::Release(OpenGl_Context* theCtx)
{
  const Standard_Boolean hasCtx = theCtx != nullptr && theCtx->IsValid();
  for (NCollection_Sequence<quorvane::handle<OpenGl_ShaderObject>>::Iterator aShIter(myShaders); aShIter.More(); aShIter.Next())
  {
    if (hasCtx && myProgramID != NO_PROGRAM)
      glDetachShader(myProgramID, aShIter.Value()->ShaderId());
    aShIter.ChangeValue()->Release(theCtx);
  }
  myShaders.Clear();
  if (hasCtx && myProgramID != NO_PROGRAM)
    glDeleteProgram(myProgramID);
  myProgramID = NO_PROGRAM;
  myIsLinked = Standard_False;
  for (Standard_Size& aState : myCurrentState)
    aState = 0;
}

Standard_Boolean OpenGl_ShaderProgram::FetchInfoLog(const quorvane::handle<OpenGl_Context>&, TCollection_AsciiString& theLog)
{
  theLog.Clear();
  if (myProgramID == NO_PROGRAM)
    return Standard_False;
  GLint aLength = 0;
  glGetProgramiv(myProgramID, GL_INFO_LOG_LENGTH, &aLength);
  if (aLength <= 1)
    return Standard_False;
  std::vector<GLchar> aLog(size_t(aLength) + 1, '\0');
  glGetProgramInfoLog(myProgramID, aLength, nullptr, aLog.data());
  theLog = aLog.data();
  return Standard_True;
}

GLint OpenGl_ShaderProgram::GetUniformLocation(const quorvane::handle<OpenGl_Context>&, const GLchar* theName) const
{
  return myProgramID != NO_PROGRAM ? glGetUniformLocation(myProgramID, theName) : INVALID_LOCATION;
}

Standard_Boolean OpenGl_ShaderProgram::SetUniform(const quorvane::handle<OpenGl_Context>&, GLint theLocation, GLint theValue)
{
  if (theLocation == INVALID_LOCATION)
    return Standard_False;
  glUniform1i(theLocation, theValue);
  return Standard_True;
}

Standard_Boolean OpenGl_ShaderProgram::SetUniform(const quorvane::handle<OpenGl_Context>&, GLint theLocation, GLfloat theValue)
{
  if (theLocation == INVALID_LOCATION)
    return Standard_False;
  glUniform1f(theLocation, theValue);
  return Standard_True;
}

Standard_Boolean OpenGl_ShaderProgram::SetUniform(const quorvane::handle<OpenGl_Context>&, GLint theLocation, const Graphic3d_Vec2& theValue)
{
  if (theLocation == INVALID_LOCATION)
    return Standard_False;
  glUniform2fv(theLocation, 1, theValue.GetData());
  return Standard_True;
}

Standard_Boolean OpenGl_ShaderProgram::SetUniform(const quorvane::handle<OpenGl_Context>&, GLint theLocation, const Graphic3d_Vec3& theValue)
{
  if (theLocation == INVALID_LOCATION)
    return Standard_False;
  glUniform3fv(theLocation, 1, theValue.GetData());
  return Standard_True;
}

Standard_Boolean OpenGl_ShaderProgram::SetUniform(const quorvane::handle<OpenGl_Context>&, GLint theLocation, const Graphic3d_Vec4& theValue)
{
  if (theLocation == INVALID_LOCATION)
    return Standard_False;
  glUniform4fv(theLocation, 1, theValue.GetData());
  return Standard_True;
}

Standard_Boolean OpenGl_ShaderProgram::SetUniform(const quorvane::handle<OpenGl_Context>&, GLint theLocation, const Graphic3d_Vec2i& theValue)
{
  if (theLocation == INVALID_LOCATION)
    return Standard_False;
  glUniform2iv(theLocation, 1, theValue.GetData());
  return Standard_True;
}

Standard_Boolean OpenGl_ShaderProgram::SetUniform(const quorvane::handle<OpenGl_Context>&, GLint theLocation, const Graphic3d_Vec4i& theValue)
{
  if (theLocation == INVALID_LOCATION)
    return Standard_False;
  glUniform4iv(theLocation, 1, theValue.GetData());
  return Standard_True;
}

Standard_Boolean OpenGl_ShaderProgram::SetUniform(const quorvane::handle<OpenGl_Context>&, GLint theLocation,
                                                  const Graphic3d_Mat4& theValue, GLboolean theToTranspose)
{
  if (theLocation == INVALID_LOCATION)
    return Standard_False;
  glUniformMatrix4fv(theLocation, 1, theToTranspose, theValue.GetData());
  return Standard_True;
}

Standard_Boolean OpenGl_ShaderProgram::SetUniform(const quorvane::handle<OpenGl_Context>&, GLint theLocation, GLuint theCount,
                                                  const GLint* theData)
{
  if (theLocation == INVALID_LOCATION || theCount == 0)
    return Standard_False;
  glUniform1iv(theLocation, GLsizei(theCount), theData);
  return Standard_True;
}

Standard_Boolean OpenGl_ShaderProgram::SetUniform(const quorvane::handle<OpenGl_Context>&, GLint theLocation, GLuint theCount,
                                                  const Graphic3d_Vec4* theData)
{
  if (theLocation == INVALID_LOCATION || theCount == 0)
    return Standard_False;
  glUniform4fv(theLocation, GLsizei(theCount), theData[0].GetData());
  return Standard_True;
}

Standard_Boolean OpenGl_ShaderProgram::SetUniform(const quorvane::handle<OpenGl_Context>&, GLint theLocation, GLuint theCount,
                                                  const Graphic3d_Mat4* theData)
{
  if (theLocation == INVALID_LOCATION || theCount == 0)
    return Standard_False;
  glUniformMatrix4fv(theLocation, GLsizei(theCount), GL_FALSE, theData[0].GetData());
  return Standard_True;
}

Standard_Boolean OpenGl_ShaderProgram::SetSampler(const quorvane::handle<OpenGl_Context>& theCtx, const GLchar* theName,
                                                  Graphic3d_TextureUnit theTextureUnit)
{
  return SetUniform(theCtx, GetUniformLocation(theCtx, theName), GLint(theTextureUnit));
}

Standard_Size OpenGl_ShaderProgram::ActiveState(Standard_Integer theKind) const
{
  return theKind >= 0 && theKind < 8 ? myCurrentState[theKind] : 0;
}

void OpenGl_ShaderProgram::UpdateState(Standard_Integer theKind, Standard_Size theRevision)
{
  if (theKind >= 0 && theKind < 8)
    myCurrentState[theKind] = theRevision;
}
