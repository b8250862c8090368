#ifndef OpenGl_PrimitiveArray_HeaderFile
#define OpenGl_PrimitiveArray_HeaderFile

#include <Graphic3d_BoundBuffer.hxx>
#include <Graphic3d_Buffer.hxx>
#include <Graphic3d_IndexBuffer.hxx>
#include <Graphic3d_TypeOfPrimitiveArray.hxx>
#include <OpenGl_Element.hxx>
#include <OpenGl_IndexBuffer.hxx>
#include <OpenGl_VertexBuffer.hxx>

class Graphic3d_Aspects;
class OpenGl_Aspects;
class OpenGl_GraphicDriver;

//! A primitive array as the GPU draws it: the vertex attributes and
//! indices of Graphic3d buffers uploaded to GL buffers on first drawing
//! (again when the buffers were replaced, and only the invalidated range
//! of mutable ones), drawn with the workspace's aspects: filled
//! primitives with the face program (and mesh edges when the aspect asks
//! for them), lines with the line program, points as markers. Quadrangles
//! are drawn as triangles; bounds (strips, fans, polylines, polygons) each
//! as their own run, with their colours when given.
//!
//! Usable without a driver (elements of the application build one on the
//! fly and call InitBuffers each frame). An array that is not valid (see
//! Graphic3d_ArrayOfPrimitives::IsValid: counts, indices beyond the
//! vertices, bounds that do not add up) or whose upload fails draws
//! nothing and is reported once; no read goes outside its buffers.
//!
//! With the context's option keepArrayData off, an array whose buffers
//! are not mutable lets go of them once uploaded (Indices() and
//! Attributes() are then null); with drawPieceSize set, large indexed
//! arrays are drawn in pieces (see OpenGl_Caps).
class OpenGl_PrimitiveArray : public OpenGl_Element
{
public:
  //! An empty array; theDriver (may be null) only gives it a unique identifier.
  explicit OpenGl_PrimitiveArray(const OpenGl_GraphicDriver* theDriver);
  OpenGl_PrimitiveArray(const OpenGl_GraphicDriver* theDriver, Graphic3d_TypeOfPrimitiveArray theType,
                        const quorvane::handle<Graphic3d_IndexBuffer>& theIndices,
                        const quorvane::handle<Graphic3d_Buffer>& theAttribs,
                        const quorvane::handle<Graphic3d_BoundBuffer>& theBounds);
  ~OpenGl_PrimitiveArray() override;

  //! Replaces the data; the GL buffers are filled now when theContext is
  //! given (and current), else at the next drawing. False when the new
  //! data is not valid or the upload failed.
  Standard_Boolean InitBuffers(const quorvane::handle<OpenGl_Context>& theContext,
                               Graphic3d_TypeOfPrimitiveArray theType,
                               const quorvane::handle<Graphic3d_IndexBuffer>& theIndices,
                               const quorvane::handle<Graphic3d_Buffer>& theAttribs,
                               const quorvane::handle<Graphic3d_BoundBuffer>& theBounds);

  void Render(const quorvane::handle<OpenGl_Workspace>& theWorkspace) const override;
  void Release(OpenGl_Context* theContext) override;
  Standard_Boolean IsFillDrawMode() const override;
  void UpdateDrawStats(Graphic3d_FrameStatsDataTmp& theStats, Standard_Boolean theIsDetailed) const override;
  Standard_Size EstimatedDataSize() const override;

  Graphic3d_TypeOfPrimitiveArray Type() const { return myType; }
  //! GL primitive mode (GL_TRIANGLES, GL_LINES, ...), 0 for an unknown kind.
  GLint DrawMode() const { return myDrawMode; }
  const quorvane::handle<Graphic3d_IndexBuffer>& Indices() const { return myIndices; }
  const quorvane::handle<Graphic3d_Buffer>& Attributes() const { return myAttribs; }
  const quorvane::handle<Graphic3d_BoundBuffer>& Bounds() const { return myBounds; }
  //! Identifier unique within the driver (0 without a driver).
  Standard_Size GetUID() const { return myUID; }

  //! Whether the data passed the validity check (see the class comment).
  Standard_Boolean IsValidData() const { return myIsValidData; }

  //! Whether the application's copy of the data was let go after its
  //! upload (see the class comment).
  Standard_Boolean IsDataReleased() const { return myIsDataReleased; }

private:
  //! Uploads attributes and indices; false, with the GL buffers released, on failure.
  Standard_Boolean buildVBO(const quorvane::handle<OpenGl_Context>& theCtx) const;
  //! Sends only the invalidated range of mutable buffers.
  void updateVBO(const quorvane::handle<OpenGl_Context>& theCtx) const;
  void clearMemoryGL(const quorvane::handle<OpenGl_Context>& theCtx) const;
  //! Draws the arrays with the bound program.
  void drawArray(const quorvane::handle<OpenGl_Workspace>& theWorkspace, const Graphic3d_Vec4* theFaceColors) const;
  void drawEdges(const quorvane::handle<OpenGl_Workspace>& theWorkspace) const;
  void drawMarkers(const quorvane::handle<OpenGl_Workspace>& theWorkspace) const;
  //! The steps of Render: buffers checked and uploaded (a fault reported
  //! once), lines, filled primitives with their silhouette and face program.
  Standard_Boolean prepareBuffers(const quorvane::handle<OpenGl_Context>& theCtx) const;
  void drawLines(const quorvane::handle<OpenGl_Workspace>& theWorkspace, const Graphic3d_Aspects& theAspect,
                 const Standard_Boolean theHasVertColor, const Graphic3d_Vec4* theBoundColors) const;
  void drawFilled(const quorvane::handle<OpenGl_Workspace>& theWorkspace, const OpenGl_Aspects& theAspects,
                  const Standard_Boolean theHasVertColor, const Graphic3d_Vec4* theBoundColors) const;
  //! theCull: the face culling in force (0 none, 1 back, 2 front), set again after drawing.
  void drawSilhouette(const quorvane::handle<OpenGl_Workspace>& theWorkspace, const Graphic3d_Aspects& theAspect,
                      const Standard_Integer theCull) const;
  //! False, with the fault reported once and back-face culling off, when the program is not available.
  Standard_Boolean bindFaceProgram(const quorvane::handle<OpenGl_Workspace>& theWorkspace,
                                   const OpenGl_Aspects& theAspects, const Standard_Boolean theHasColors,
                                   const Standard_Boolean theToMeshEdges) const;
  void setDrawMode(Graphic3d_TypeOfPrimitiveArray theType);
  //! Draws the first theCount indices (or vertices without indices), in
  //! pieces when the context asks for them.
  void drawElements(const quorvane::handle<OpenGl_Context>& theCtx, GLsizei theCount) const;
  //! Lets go of the vertices and indices after their upload when the
  //! context's options ask for it and neither buffer is mutable.
  void releaseArrayData(const quorvane::handle<OpenGl_Context>& theCtx) const;

private:
  mutable quorvane::handle<OpenGl_VertexBuffer> myVboAttribs;
  mutable quorvane::handle<OpenGl_IndexBuffer> myVboIndices;
  mutable quorvane::handle<Graphic3d_IndexBuffer> myIndices;
  mutable quorvane::handle<Graphic3d_Buffer> myAttribs;
  quorvane::handle<Graphic3d_BoundBuffer> myBounds;
  Graphic3d_TypeOfPrimitiveArray myType;
  GLint myDrawMode;
  Standard_Size myUID;
  Standard_Integer myNbVertices; //!< vertices of the data (kept when the data is let go)
  Standard_Integer myNbIndices;  //!< indices of the data, 0 without indices
  mutable Standard_Boolean myIsVboInit;
  mutable Standard_Boolean myIsDataReleased;
  mutable Standard_Boolean myIsValidData;
  mutable Standard_Boolean myIsReported; //!< the fault of this array was reported
};

#endif
