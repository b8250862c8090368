#ifndef OpenGl_Element_HeaderFile
#define OpenGl_Element_HeaderFile

#include <Graphic3d_FrameStatsData.hxx>
#include <Standard_Handle.hxx>

class OpenGl_Context;
class OpenGl_Workspace;

//! Something a group draws: aspects, primitive arrays, texts, and
//! elements of the application with drawing code of their own (added with
//! OpenGl_Group::AddElement). Not reference counted: the group owns its
//! elements and deletes them; GL objects must be freed by Release with the
//! context current before deletion (Destroy does both).
class OpenGl_Element
{
public:
  OpenGl_Element();

  //! Draws with the workspace's current aspects, matrices and program.
  virtual void Render(const quorvane::handle<OpenGl_Workspace>& theWorkspace) const = 0;

  //! Frees the GL objects with theContext current (null: the context is
  //! gone, GL objects are only forgotten). The element may be drawn again
  //! afterwards and then makes them anew.
  virtual void Release(OpenGl_Context* theContext) = 0;

  //! Whether the element draws filled primitives (triangles, quads,
  //! polygons); such elements are skipped in line-only passes and take
  //! part in capping and order-independent transparency.
  virtual Standard_Boolean IsFillDrawMode() const { return Standard_False; }

  //! The aspects the element depends on changed in place.
  virtual void SynchronizeAspects() {}

  //! Adds what the element draws to the frame's counters.
  virtual void UpdateDrawStats(Graphic3d_FrameStatsDataTmp& theStats, Standard_Boolean theIsDetailed) const
  {
    (void)theStats; (void)theIsDetailed;
  }

  //! GPU memory the element holds, in bytes.
  virtual Standard_Size EstimatedDataSize() const { return 0; }

  virtual ~OpenGl_Element();

  //! Releases and deletes an element and nulls the pointer.
  template <typename TheElement>
  static void Destroy(OpenGl_Context* theContext, TheElement*& theElement)
  {
    if (theElement == nullptr)
      return;
    theElement->Release(theContext);
    delete theElement;
    theElement = nullptr;
  }

private:
  OpenGl_Element(const OpenGl_Element&) = delete;
  OpenGl_Element& operator=(const OpenGl_Element&) = delete;
};

#endif
