#ifndef OpenGl_ShaderProgram_HeaderFile
#define OpenGl_ShaderProgram_HeaderFile

#include <Graphic3d_Mat4.hxx>
#include <Graphic3d_TextureUnit.hxx>
#include <Graphic3d_Vec.hxx>
#include <NCollection_DataMap.hxx>
#include <NCollection_Sequence.hxx>
#include <OpenGl_ShaderObject.hxx>
#include <OpenGl_StateVariable.hxx>

//! A linked GLSL program (GLSL 3.30) with the locations of the state
//! uniforms it uses and the revisions of the state it last received, so
//! that the shader manager sends only what changed.
class OpenGl_ShaderProgram : public OpenGl_Resource
{
  QRV_DEFINE_RTTI(OpenGl_ShaderProgram, OpenGl_Resource)
public:
  static const GLuint NO_PROGRAM = 0;
  //! Location of a uniform the program does not use.
  static const GLint INVALID_LOCATION = -1;

  //! A program known by an identifier (for messages and the shared resources).
  explicit OpenGl_ShaderProgram(const TCollection_AsciiString& theId);
  ~OpenGl_ShaderProgram() override;

  const TCollection_AsciiString& ResourceId() const { return myResourceId; }

  //! Compiles the stages (geometry may be empty), binds the vertex
  //! attributes to their built-in locations and links. False with the
  //! compiler's or linker's log reported once (the program then stays
  //! invalid and the elements using it draw nothing).
  Standard_Boolean Initialize(const quorvane::handle<OpenGl_Context>& theCtx,
                              const TCollection_AsciiString& theVertexSource,
                              const TCollection_AsciiString& theFragmentSource,
                              const TCollection_AsciiString& theGeometrySource = TCollection_AsciiString());

  Standard_Boolean IsValid() const { return myProgramID != NO_PROGRAM && myIsLinked; }
  GLuint ProgramId() const { return myProgramID; }

  void Release(OpenGl_Context* theCtx) override;
  Standard_Size EstimatedDataSize() const override { return 0; }

  //! The linker's log.
  Standard_Boolean FetchInfoLog(const quorvane::handle<OpenGl_Context>& theCtx, TCollection_AsciiString& theLog);

  //! Location of a state uniform (INVALID_LOCATION when unused).
  GLint GetStateLocation(OpenGl_StateVariable theVariable) const { return myStateLocations[theVariable]; }
  //! Location of a uniform by name (looked up each call).
  GLint GetUniformLocation(const quorvane::handle<OpenGl_Context>& theCtx, const GLchar* theName) const;

  //! Uniform setters by location; false for INVALID_LOCATION.
  Standard_Boolean SetUniform(const quorvane::handle<OpenGl_Context>& theCtx, GLint theLocation, GLint theValue);
  Standard_Boolean SetUniform(const quorvane::handle<OpenGl_Context>& theCtx, GLint theLocation, GLfloat theValue);
  Standard_Boolean SetUniform(const quorvane::handle<OpenGl_Context>& theCtx, GLint theLocation, const Graphic3d_Vec2& theValue);
  Standard_Boolean SetUniform(const quorvane::handle<OpenGl_Context>& theCtx, GLint theLocation, const Graphic3d_Vec3& theValue);
  Standard_Boolean SetUniform(const quorvane::handle<OpenGl_Context>& theCtx, GLint theLocation, const Graphic3d_Vec4& theValue);
  Standard_Boolean SetUniform(const quorvane::handle<OpenGl_Context>& theCtx, GLint theLocation, const Graphic3d_Vec2i& theValue);
  Standard_Boolean SetUniform(const quorvane::handle<OpenGl_Context>& theCtx, GLint theLocation, const Graphic3d_Vec4i& theValue);
  Standard_Boolean SetUniform(const quorvane::handle<OpenGl_Context>& theCtx, GLint theLocation,
                              const Graphic3d_Mat4& theValue, GLboolean theToTranspose = 0);
  //! Arrays of values.
  Standard_Boolean SetUniform(const quorvane::handle<OpenGl_Context>& theCtx, GLint theLocation, GLuint theCount, const GLint* theData);
  Standard_Boolean SetUniform(const quorvane::handle<OpenGl_Context>& theCtx, GLint theLocation, GLuint theCount, const Graphic3d_Vec4* theData);
  Standard_Boolean SetUniform(const quorvane::handle<OpenGl_Context>& theCtx, GLint theLocation, GLuint theCount, const Graphic3d_Mat4* theData);
  //! Binds a sampler uniform to a texture unit.
  Standard_Boolean SetSampler(const quorvane::handle<OpenGl_Context>& theCtx, const GLchar* theName, Graphic3d_TextureUnit theTextureUnit);

  //! Revision of a kind of state the program last received (see OpenGl_ShaderManager).
  Standard_Size ActiveState(Standard_Integer theKind) const;
  void UpdateState(Standard_Integer theKind, Standard_Size theRevision);

  //! Lights and clipping planes the program handles at most.
  Standard_Integer NbLightsMax() const { return myNbLightsMax; }
  Standard_Integer NbClipPlanesMax() const { return myNbClipPlanesMax; }
  //! Whether the program discards fragments below the alpha cut-off.
  Standard_Boolean HasAlphaTest() const { return myHasAlphaTest; }
  //! Whether the program writes the outputs of weighted order-independent transparency.
  Standard_Boolean HasWeightOitOutput() const { return myHasWeightOitOutput; }
  //! Records what the variant of a generated program does (set by the shader manager).
  void SetVariantInfo(Standard_Boolean theHasAlphaTest, Standard_Boolean theHasWeightOitOutput)
  {
    myHasAlphaTest = theHasAlphaTest;
    myHasWeightOitOutput = theHasWeightOitOutput;
  }

protected:
  TCollection_AsciiString myResourceId;
  GLuint myProgramID;
  Standard_Boolean myIsLinked;
  NCollection_Sequence<quorvane::handle<OpenGl_ShaderObject>> myShaders;
  GLint myStateLocations[OpenGl_StateVariable_NB];
  Standard_Size myCurrentState[8]; //!< by kind of state
  Standard_Integer myNbLightsMax;
  Standard_Integer myNbClipPlanesMax;
  Standard_Boolean myHasAlphaTest;
  Standard_Boolean myHasWeightOitOutput;
};

#endif
