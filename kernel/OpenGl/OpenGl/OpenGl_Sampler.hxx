#ifndef OpenGl_Sampler_HeaderFile
#define OpenGl_Sampler_HeaderFile

#include <Graphic3d_TextureParams.hxx>
#include <OpenGl_GlFunctions.hxx>
#include <OpenGl_Resource.hxx>

//! A GL sampler object: filtering, repetition, anisotropy and mipmap
//! levels of one texture's parameters, followed through their revision.
class OpenGl_Sampler : public OpenGl_Resource
{
  QRV_DEFINE_RTTI(OpenGl_Sampler, OpenGl_Resource)
public:
  explicit OpenGl_Sampler(const quorvane::handle<Graphic3d_TextureParams>& theParams);
  ~OpenGl_Sampler() override;

  void Release(OpenGl_Context* theContext) override;
  Standard_Size EstimatedDataSize() const override { return 0; }

  Standard_Boolean Create(const quorvane::handle<OpenGl_Context>& theContext);
  Standard_Boolean IsValid() const { return mySamplerID != NO_SAMPLER; }
  GLuint SamplerID() const { return mySamplerID; }

  //! Binds to a texture unit, first sending changed parameters.
  void Bind(const quorvane::handle<OpenGl_Context>& theCtx, Graphic3d_TextureUnit theUnit);
  void Unbind(const quorvane::handle<OpenGl_Context>& theCtx, Graphic3d_TextureUnit theUnit);

  const quorvane::handle<Graphic3d_TextureParams>& Parameters() const { return myParams; }
  //! The mipmap levels of the texture the sampler serves (filters need them).
  void SetMaxMipLevel(Standard_Integer theLevel) { myMaxMipLevel = theLevel; }
  void SetParameters(const quorvane::handle<Graphic3d_TextureParams>& theParams);
  //! Whether the parameters changed since they were last sent.
  Standard_Boolean ToUpdateParameters() const { return mySamplerRevision != myParams->SamplerRevision(); }

  //! Sends the parameters for a texture target with that many mipmap levels.
  void applySamplerParams(const quorvane::handle<OpenGl_Context>& theCtx, GLenum theTarget,
                          Standard_Integer theMaxMipLevel);

private:
  static const GLuint NO_SAMPLER = 0;
  quorvane::handle<Graphic3d_TextureParams> myParams;
  Standard_Size mySamplerRevision;
  GLuint mySamplerID;
  Standard_Integer myAppliedMipLevel; //!< mipmap levels the parameters were sent for (-1: none sent)
  Standard_Integer myMaxMipLevel;     //!< mipmap levels of the texture the sampler serves
};

#endif
