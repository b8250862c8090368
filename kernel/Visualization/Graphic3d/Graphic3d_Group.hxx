#ifndef Graphic3d_Group_HeaderFile
#define Graphic3d_Group_HeaderFile

#include <Graphic3d_ArrayOfPrimitives.hxx>
#include <Graphic3d_Aspects.hxx>
#include <Graphic3d_BndBox4f.hxx>
#include <Graphic3d_CustomElement.hxx>
#include <Graphic3d_GroupAspect.hxx>
#include <Graphic3d_Text.hxx>
#include <NCollection_DataMap.hxx>
#include <NCollection_Sequence.hxx>
#include <gp_Ax2.hxx>

class Graphic3d_Structure;

//! A group of primitives of a structure, in drawing order, with the aspects
//! they are drawn with. The group aspect applies from the start; each later
//! SetPrimitivesAspect applies to the primitives added after it. The driver
//! replays Elements() in order.
class Graphic3d_Group : public Standard_Transient
{
  QRV_DEFINE_RTTI(Graphic3d_Group, Standard_Transient)
public:
  //! Kinds of elements of a group.
  enum ElementKind : int
  {
    ElementKind_Aspect,      //!< aspect of the primitives that follow
    ElementKind_Array,       //!< primitive array
    ElementKind_Text,        //!< text
    ElementKind_Custom,      //!< element with drawing code of its own
    ElementKind_StencilTest, //!< stencil test switched on or off for what follows
    ElementKind_Flipping     //!< text flipping switched on or off for what follows
  };

  //! One element, as the driver reads it.
  struct Element
  {
    ElementKind Kind;
    quorvane::handle<Graphic3d_Aspects> Aspect;
    Graphic3d_TypeOfPrimitiveArray ArrayType;
    quorvane::handle<Graphic3d_IndexBuffer> Indices;
    quorvane::handle<Graphic3d_Buffer> Attributes;
    quorvane::handle<Graphic3d_BoundBuffer> Bounds;
    quorvane::handle<Graphic3d_Text> Text;
    quorvane::handle<Graphic3d_CustomElement> Custom;
    Standard_Boolean IsOn;  //!< stencil test or flipping switched on
    gp_Ax2 RefPlane;        //!< plane texts are flipped about

    Element() : Kind(ElementKind_Aspect), ArrayType(Graphic3d_TOPA_UNDEFINED), IsOn(Standard_False) {}
  };

  typedef NCollection_Sequence<Element> SequenceOfElements;

public:
  explicit Graphic3d_Group(const quorvane::handle<Graphic3d_Structure>& theStructure);
  ~Graphic3d_Group() override;

  //! The structure holding the group; null once the group was removed.
  quorvane::handle<Graphic3d_Structure> Structure() const;

  // Aspects ----------------------------------------------------------------

  //! The aspect in effect from the start of the group.
  const quorvane::handle<Graphic3d_Aspects>& Aspects() const { return myAspects; }
  //! Sets the aspect in effect from the start of the group.
  virtual void SetGroupPrimitivesAspect(const quorvane::handle<Graphic3d_Aspects>& theAspect);
  //! Sets the aspect of the primitives added next (the group aspect when
  //! the group has none yet).
  virtual void SetPrimitivesAspect(const quorvane::handle<Graphic3d_Aspects>& theAspect);
  //! Whether the group aspect is set (the kind is ignored: one aspect covers all kinds).
  Standard_Boolean IsGroupPrimitivesAspectSet(Graphic3d_GroupAspect theAspect) const
  {
    (void)theAspect;
    return !myAspects.IsNull();
  }
  //! Tells the driver that the aspects changed in place.
  virtual void SynchronizeAspects();
  //! Replaces each aspect found as a key of the map by its value.
  void ReplaceAspects(const NCollection_DataMap<quorvane::handle<Graphic3d_Aspects>, quorvane::handle<Graphic3d_Aspects>>& theMap);

  // Primitives -------------------------------------------------------------

  //! Adds an array, extending the bounds by its vertices when asked.
  virtual void AddPrimitiveArray(const quorvane::handle<Graphic3d_ArrayOfPrimitives>& thePrim,
                                 Standard_Boolean theToEvalMinMax = Standard_True);
  //! Adds primitives given by their buffers (null attributes are ignored).
  virtual void AddPrimitiveArray(Graphic3d_TypeOfPrimitiveArray theType,
                                 const quorvane::handle<Graphic3d_IndexBuffer>& theIndices,
                                 const quorvane::handle<Graphic3d_Buffer>& theAttribs,
                                 const quorvane::handle<Graphic3d_BoundBuffer>& theBounds,
                                 Standard_Boolean theToEvalMinMax = Standard_True);

  //! Adds a text, extending the bounds by its position when asked.
  virtual void AddText(const quorvane::handle<Graphic3d_Text>& theTextParams,
                       Standard_Boolean theToEvalMinMax = Standard_True);
  //! Adds a screen-facing text at a point.
  void Text(Standard_CString theText, const gp_Pnt& thePoint, Standard_Real theHeight,
            Standard_Boolean theToEvalMinMax = Standard_True);

  //! Adds an element drawn by code of its own, extending the bounds by its box.
  virtual void AddElement(const quorvane::handle<Graphic3d_CustomElement>& theElement);

  //! Switches the stencil test on or off for the primitives added next.
  virtual void SetStencilTestOptions(Standard_Boolean theIsEnabled);
  //! Switches flipping of texts about a reference plane on or off for the primitives added next.
  virtual void SetFlippingOptions(Standard_Boolean theIsEnabled, const gp_Ax2& theRefPlane);

  //! The elements in drawing order (the group aspect is not one of them).
  const SequenceOfElements& Elements() const { return myElements; }

  //! Number of primitive arrays.
  Standard_Integer NbArrays() const { return myNbArrays; }

  // State ------------------------------------------------------------------

  //! True when the group holds no primitive, text or custom element.
  Standard_Boolean IsEmpty() const { return myIsEmpty; }
  //! True when the group holds triangles or other filled primitives.
  Standard_Boolean ContainsFacet() const { return myContainsFacet; }
  //! True once the group was removed from its structure.
  Standard_Boolean IsDeleted() const { return myStructure == nullptr; }

  //! Whether the group forms closed volumes: the driver may then cull back
  //! faces and cap it against clipping planes.
  Standard_Boolean IsClosed() const { return myIsClosed; }
  void SetClosed(Standard_Boolean theIsClosed) { myIsClosed = theIsClosed; }

  //! Bounds of the contents, in the structure's coordinates.
  const Graphic3d_BndBox4f& BoundingBox() const { return myBounds; }
  Graphic3d_BndBox4f& ChangeBoundingBox() { return myBounds; }
  //! Replaces the bounds.
  void SetMinMaxValues(Standard_Real theXMin, Standard_Real theYMin, Standard_Real theZMin,
                       Standard_Real theXMax, Standard_Real theYMax, Standard_Real theZMax);
  //! The bounds; all zero for a group without bounds.
  void MinMaxValues(Standard_Real& theXMin, Standard_Real& theYMin, Standard_Real& theZMin,
                    Standard_Real& theXMax, Standard_Real& theYMax, Standard_Real& theZMax) const;

  //! Removes every element and the bounds; the group aspect stays.
  virtual void Clear(Standard_Boolean theUpdateStructureMgr = Standard_True);

  //! Takes the group out of its structure.
  void Remove();

  //! Counter of changes of the contents, for the driver.
  Standard_Size Revision() const { return myRevision; }

protected:
  //! Tells the structure that its contents changed: with theBoundsGrew
  //! its bounds only take this group's in, otherwise they are recomputed.
  void Update(Standard_Boolean theBoundsGrew = Standard_False) const;
  //! Tells the structure that the drawing changed but not the bounds.
  void notifyChanged() const;

private:
  friend class Graphic3d_Structure;
  void detach() { myStructure = nullptr; }
  void addBounds(const Graphic3d_IndexBuffer* theIndices, const Graphic3d_Buffer& theAttribs);

protected:
  Graphic3d_Structure* myStructure; //!< not counted: the structure owns its groups
  quorvane::handle<Graphic3d_Aspects> myAspects;
  SequenceOfElements myElements;
  Graphic3d_BndBox4f myBounds;
  Standard_Size myRevision;
  Standard_Integer myNbArrays;
  Standard_Boolean myIsEmpty;
  Standard_Boolean myContainsFacet;
  Standard_Boolean myIsClosed;
};

typedef NCollection_Sequence<quorvane::handle<Graphic3d_Group>> Graphic3d_SequenceOfGroup;

#endif
