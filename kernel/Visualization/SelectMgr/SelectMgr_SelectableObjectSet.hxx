#ifndef SelectMgr_SelectableObjectSet_HeaderFile
#define SelectMgr_SelectableObjectSet_HeaderFile

#include <BVH_PrimitiveSet.hxx>
#include <Graphic3d_Camera.hxx>
#include <SelectMgr_SelectableObject.hxx>

#include <unordered_map>
#include <vector>

//! The selectable objects of a selector, split into subsets with one
//! hierarchy each over the objects' world boxes: ordinary objects, objects
//! with zoom or rotate persistence, and objects with 2D or trihedron
//! persistence. The boxes of persistent objects depend on the camera and
//! the window, so their hierarchies are rebuilt when either changes.
//!
//! An object's box is that of the entities of its active selections, placed
//! by its transformation (and persistence). Objects without such entities
//! are kept but not in the hierarchy.
class SelectMgr_SelectableObjectSet
{
public:
  enum BVHSubset : int
  {
    BVHSubset_3d,
    BVHSubset_3dPersistent,
    BVHSubset_2dPersistent,
    BVHSubsetNb
  };

public:
  Standard_EXPORT SelectMgr_SelectableObjectSet();

  //! Adds theObject; false when it is already there.
  Standard_EXPORT Standard_Boolean Append(const quorvane::handle<SelectMgr_SelectableObject>& theObject);
  //! Removes theObject; false when it was not there.
  Standard_EXPORT Standard_Boolean Remove(const quorvane::handle<SelectMgr_SelectableObject>& theObject);
  //! Moves theObject to the subset its persistence calls for now.
  Standard_EXPORT void ChangeSubset(const quorvane::handle<SelectMgr_SelectableObject>& theObject);

  Standard_Boolean Contains(const quorvane::handle<SelectMgr_SelectableObject>& theObject) const
  {
    return mySubsetOf.count(theObject.get()) != 0;
  }
  Standard_Boolean IsEmpty() const { return mySubsetOf.empty(); }
  Standard_Boolean IsEmpty(const BVHSubset theSubset) const { return mySubsets[theSubset].Objects.empty(); }
  Standard_Integer Size() const { return Standard_Integer(mySubsetOf.size()); }

  //! Every object, subset after subset.
  Standard_EXPORT std::vector<quorvane::handle<SelectMgr_SelectableObject>> Objects() const;

  //! Marks every hierarchy for a rebuild (objects moved, selections changed).
  Standard_EXPORT void MarkDirty();

  //! Rebuilds the hierarchies that need it for this camera and window size.
  Standard_EXPORT void UpdateBVH(const quorvane::handle<Graphic3d_Camera>& theCamera, const Standard_Integer theWidth,
                                 const Standard_Integer theHeight);

  //! Hierarchy of theSubset as last built by UpdateBVH.
  const quorvane::handle<BVH_Tree<Standard_Real, 3>>& BVH(const BVHSubset theSubset) const
  {
    return mySubsets[theSubset].Tree;
  }
  //! Object at primitive theIndex of that hierarchy.
  const quorvane::handle<SelectMgr_SelectableObject>& GetObjectById(const BVHSubset theSubset,
                                                                   const Standard_Integer theIndex) const
  {
    return mySubsets[theSubset].Placed->Object(theIndex);
  }

  //! World box of theObject for this camera and window: the entities of its
  //! active selections placed by its transformation and persistence.
  Standard_EXPORT static Select3D_BndBox3d ObjectBox(const quorvane::handle<SelectMgr_SelectableObject>& theObject,
                                                     const quorvane::handle<Graphic3d_Camera>& theCamera,
                                                     const Standard_Integer theWidth,
                                                     const Standard_Integer theHeight);

  //! Subset of an object by its transform persistence.
  Standard_EXPORT static BVHSubset SubsetOf(const quorvane::handle<SelectMgr_SelectableObject>& theObject);

private:
  //! Objects of one subset with valid boxes, as primitives of a hierarchy.
  class PlacedObjects : public BVH_PrimitiveSet<Standard_Real, 3>
  {
  public:
    std::vector<quorvane::handle<SelectMgr_SelectableObject>> Items;
    std::vector<BVH_Box<Standard_Real, 3>> Boxes;

    int Size() const override { return int(Items.size()); }
    BVH_Box<Standard_Real, 3> Box(const int theIndex) const override { return Boxes[size_t(theIndex)]; }
    BVH_Box<Standard_Real, 3> Box() const override { return BVH_PrimitiveSet<Standard_Real, 3>::Box(); }
    Standard_Real Center(const int theIndex, const int theAxis) const override
    {
      return Boxes[size_t(theIndex)].Center(theAxis);
    }
    void Swap(const int theIndex1, const int theIndex2) override
    {
      std::swap(Items[size_t(theIndex1)], Items[size_t(theIndex2)]);
      std::swap(Boxes[size_t(theIndex1)], Boxes[size_t(theIndex2)]);
    }
    const quorvane::handle<SelectMgr_SelectableObject>& Object(const int theIndex) const
    {
      return Items[size_t(theIndex)];
    }
  };

  struct Subset
  {
    std::vector<quorvane::handle<SelectMgr_SelectableObject>> Objects;
    quorvane::handle<PlacedObjects> Placed;
    quorvane::handle<BVH_Tree<Standard_Real, 3>> Tree;
    bool IsDirty = true;
  };

  void removeFromSubset(Subset& theSubset, const SelectMgr_SelectableObject* theObject);

private:
  Subset mySubsets[BVHSubsetNb];
  std::unordered_map<const SelectMgr_SelectableObject*, int> mySubsetOf;
  Graphic3d_WorldViewProjState myLastState;
  Standard_Integer myLastWidth;
  Standard_Integer myLastHeight;
};

#endif
