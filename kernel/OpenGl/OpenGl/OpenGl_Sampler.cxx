#include <OpenGl_Sampler.hxx>

#include <OpenGl_Context.hxx>
#include <Standard_NotImplemented.hxx>

OpenGl_Sampler::OpenGl_Sampler(const quorvane::handle<Graphic3d_TextureParams>& theParams)
: myParams(theParams.IsNull() ? new Graphic3d_TextureParams() : theParams),
  mySamplerRevision(0),
  mySamplerID(NO_SAMPLER)
{
}

OpenGl_Sampler::~OpenGl_Sampler() {}

void OpenGl_Sampler::Release(OpenGl_Context* theContext)
{
  throw Standard_NotImplemented("OpenGl_Sampler::Release");
}

Standard_Boolean OpenGl_Sampler::Create(const quorvane::handle<OpenGl_Context>& theContext)
{
  throw Standard_NotImplemented("OpenGl_Sampler::Create");
}

void OpenGl_Sampler::Bind(const quorvane::handle<OpenGl_Context>& theCtx, Graphic3d_TextureUnit theUnit)
{
  throw Standard_NotImplemented("OpenGl_Sampler::Bind");
}

void OpenGl_Sampler::Unbind(const quorvane::handle<OpenGl_Context>& theCtx, Graphic3d_TextureUnit theUnit)
{
  throw Standard_NotImplemented("OpenGl_Sampler::Unbind");
}

void OpenGl_Sampler::SetParameters(const quorvane::handle<Graphic3d_TextureParams>& theParams)
{
  throw Standard_NotImplemented("OpenGl_Sampler::SetParameters");
}

void OpenGl_Sampler::applySamplerParams(const quorvane::handle<OpenGl_Context>& theCtx, GLenum theTarget, Standard_Integer theMaxMipLevel)
{
  throw Standard_NotImplemented("OpenGl_Sampler::applySamplerParams");
}

