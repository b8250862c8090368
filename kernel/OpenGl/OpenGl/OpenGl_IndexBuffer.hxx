#ifndef OpenGl_IndexBuffer_HeaderFile
#define OpenGl_IndexBuffer_HeaderFile

#include <OpenGl_Buffer.hxx>

//! A buffer of 16 or 32-bit vertex indices.
class OpenGl_IndexBuffer : public OpenGl_Buffer
{
  QRV_DEFINE_RTTI(OpenGl_IndexBuffer, OpenGl_Buffer)
public:
  OpenGl_IndexBuffer();
  ~OpenGl_IndexBuffer() override;

  GLenum GetTarget() const override;
};

#endif
