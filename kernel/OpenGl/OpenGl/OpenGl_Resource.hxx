#ifndef OpenGl_Resource_HeaderFile
#define OpenGl_Resource_HeaderFile

#include <Standard_Transient.hxx>
#include <Standard_Type.hxx>

class OpenGl_Context;

//! An object owning OpenGL objects (buffers, textures, programs, frame
//! buffers). GL objects can only be freed with their context current:
//! Release must be called that way before the last handle goes; a
//! resource dropped elsewhere (another thread, no context) is handed to
//! OpenGl_Context::DelayedRelease instead, and freed at the next frame.
class OpenGl_Resource : public Standard_Transient
{
  QRV_DEFINE_RTTI(OpenGl_Resource, Standard_Transient)
public:
  OpenGl_Resource() {}
  ~OpenGl_Resource() override {}

  //! Frees the GL objects with theGlCtx current. A null context means the
  //! context is gone: the GL objects are only forgotten.
  virtual void Release(OpenGl_Context* theGlCtx) = 0;

  //! GPU memory held, in bytes (an estimate for the statistics).
  virtual Standard_Size EstimatedDataSize() const = 0;

private:
  OpenGl_Resource(const OpenGl_Resource&) = delete;
  OpenGl_Resource& operator=(const OpenGl_Resource&) = delete;
};

#endif
