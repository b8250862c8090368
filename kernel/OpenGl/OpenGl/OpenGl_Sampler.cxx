#include <OpenGl_Sampler.hxx>

#include <OpenGl_Context.hxx>
#include <OpenGl_Private.pxx>

OpenGl_Sampler::OpenGl_Sampler(const quorvane::handle<Graphic3d_TextureParams>& theParams)
: myParams(theParams.IsNull() ? new Graphic3d_TextureParams() : theParams),
  mySamplerRevision(0),
  mySamplerID(NO_SAMPLER),
  myAppliedMipLevel(-1),
  myMaxMipLevel(0)
{
}

OpenGl_Sampler::~OpenGl_Sampler() {}

void OpenGl_Sampler::Release(OpenGl_Context* theContext)
{
  if (mySamplerID != NO_SAMPLER && theContext != nullptr && theContext->IsValid())
    glDeleteSamplers(1, &mySamplerID);
  mySamplerID = NO_SAMPLER;
  mySamplerRevision = 0;
  myAppliedMipLevel = -1;
}

Standard_Boolean OpenGl_Sampler::Create(const quorvane::handle<OpenGl_Context>&)
{
  if (mySamplerID == NO_SAMPLER)
    glGenSamplers(1, &mySamplerID);
  return mySamplerID != NO_SAMPLER;
}

void OpenGl_Sampler::SetParameters(const quorvane::handle<Graphic3d_TextureParams>& theParams)
{
  if (theParams.IsNull() || theParams == myParams)
    return;
  myParams = theParams;
  mySamplerRevision = 0;
}

void OpenGl_Sampler::Bind(const quorvane::handle<OpenGl_Context>& theCtx, Graphic3d_TextureUnit theUnit)
{
  if (!Create(theCtx))
    return;
  if (ToUpdateParameters() || myAppliedMipLevel != myMaxMipLevel)
    applySamplerParams(theCtx, GL_TEXTURE_2D, myMaxMipLevel);
  glBindSampler(GLuint(theUnit), mySamplerID);
}

void OpenGl_Sampler::Unbind(const quorvane::handle<OpenGl_Context>&, Graphic3d_TextureUnit theUnit)
{
  glBindSampler(GLuint(theUnit), NO_SAMPLER);
}

void OpenGl_Sampler::applySamplerParams(const quorvane::handle<OpenGl_Context>& theCtx, GLenum, Standard_Integer theMaxMipLevel)
{
  if (mySamplerID == NO_SAMPLER)
    return;
  GLint aMagFilter = GL_NEAREST, aMinFilter = GL_NEAREST;
  switch (myParams->Filter())
  {
    case Graphic3d_TOTF_NEAREST:
      aMinFilter = theMaxMipLevel > 0 ? GL_NEAREST_MIPMAP_NEAREST : GL_NEAREST;
      break;
    case Graphic3d_TOTF_BILINEAR:
      aMagFilter = GL_LINEAR;
      aMinFilter = theMaxMipLevel > 0 ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR;
      break;
    case Graphic3d_TOTF_TRILINEAR:
      aMagFilter = GL_LINEAR;
      aMinFilter = theMaxMipLevel > 0 ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR;
      break;
  }
  const GLint aWrap = myParams->IsRepeat() ? GL_REPEAT : GL_CLAMP_TO_EDGE;
  glSamplerParameteri(mySamplerID, GL_TEXTURE_MAG_FILTER, aMagFilter);
  glSamplerParameteri(mySamplerID, GL_TEXTURE_MIN_FILTER, aMinFilter);
  glSamplerParameteri(mySamplerID, GL_TEXTURE_WRAP_S, aWrap);
  glSamplerParameteri(mySamplerID, GL_TEXTURE_WRAP_T, aWrap);
  glSamplerParameteri(mySamplerID, GL_TEXTURE_WRAP_R, aWrap);
  glSamplerParameterf(mySamplerID, GL_TEXTURE_MIN_LOD, GLfloat(myParams->BaseLevel()));
  glSamplerParameterf(mySamplerID, GL_TEXTURE_MAX_LOD, GLfloat(myParams->MaxLevel()));
  if (!theCtx.IsNull() && theCtx->MaxTextureAniso() > 1)
  {
    GLfloat aDegree = 1.0f;
    switch (myParams->AnisoFilter())
    {
      case Graphic3d_LOTA_OFF: aDegree = 1.0f; break;
      case Graphic3d_LOTA_FAST: aDegree = 2.0f; break;
      case Graphic3d_LOTA_MIDDLE: aDegree = 8.0f; break;
      case Graphic3d_LOTA_QUALITY: aDegree = GLfloat(theCtx->MaxTextureAniso()); break;
    }
    glSamplerParameterf(mySamplerID, GL_TEXTURE_MAX_ANISOTROPY_EXT, std::min(aDegree, GLfloat(theCtx->MaxTextureAniso())));
  }
  mySamplerRevision = myParams->SamplerRevision();
  myAppliedMipLevel = theMaxMipLevel;
}
