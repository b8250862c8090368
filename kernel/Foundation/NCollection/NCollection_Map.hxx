#ifndef NCollection_Map_HeaderFile
#define NCollection_Map_HeaderFile

#include <NCollection_BaseMap.hxx>
#include <NCollection_DefaultHasher.hxx>
#include <NCollection_StlIterator.hxx>

#include <utility>

//! Hash set of keys, hashed with Hasher (static HashCode(key, upper) in
//! 1..upper and static IsEqual). Iteration order is the bucket order.
template <class TheKeyType, class Hasher = NCollection_DefaultHasher<TheKeyType>>
class NCollection_Map : public NCollection_BaseMap
{
public:
  typedef TheKeyType key_type;
  typedef TheKeyType value_type;

private:
  struct MapNode : public NCollection_BaseMap::Node
  {
    template <class K>
    explicit MapNode(K&& theKey) : myKey(std::forward<K>(theKey)) {}
    TheKeyType myKey;
  };

public:
  //! Walks the keys in bucket order.
  class Iterator : public NCollection_BaseMap::Iterator
  {
  public:
    Iterator() {}
    explicit Iterator(const NCollection_Map& theMap) : NCollection_BaseMap::Iterator(theMap) {}
    void Initialize(const NCollection_Map& theMap) { NCollection_BaseMap::Iterator::Initialize(theMap); }

    const TheKeyType& Key() const { return static_cast<MapNode*>(myNode)->myKey; }
    const TheKeyType& Value() const { return Key(); }
  };

  typedef NCollection_StlIterator<std::forward_iterator_tag, Iterator, TheKeyType, true> const_iterator;
  typedef const_iterator iterator;

  const_iterator begin() const { return Iterator(*this); }
  const_iterator end() const { return Iterator(); }
  const_iterator cbegin() const { return Iterator(*this); }
  const_iterator cend() const { return Iterator(); }

public:
  NCollection_Map() : NCollection_BaseMap(1, Standard_False, sizeof(MapNode), DestructorOf<MapNode>(), nullptr) {}

  explicit NCollection_Map(const Standard_Integer theNbBuckets,
                           const quorvane::handle<NCollection_BaseAllocator>& theAllocator = nullptr)
  : NCollection_BaseMap(theNbBuckets, Standard_False, sizeof(MapNode), DestructorOf<MapNode>(), theAllocator) {}

  NCollection_Map(const NCollection_Map& theOther)
  : NCollection_BaseMap(theOther.myNbBuckets, Standard_False, sizeof(MapNode), DestructorOf<MapNode>(), theOther.myAllocator)
  {
    Assign(theOther);
  }

  NCollection_Map(NCollection_Map&& theOther) noexcept
  : NCollection_BaseMap(1, Standard_False, sizeof(MapNode), DestructorOf<MapNode>(), theOther.myAllocator)
  {
    ExchangeBase(theOther);
  }


  NCollection_Map& operator=(const NCollection_Map& theOther) { return Assign(theOther); }
  NCollection_Map& operator=(NCollection_Map&& theOther) noexcept
  {
    MoveFrom(theOther);
    return *this;
  }

  //! Replaces the contents by a copy of theOther's keys.
  NCollection_Map& Assign(const NCollection_Map& theOther)
  {
    if (this == &theOther)
      return *this;
    Clear(Standard_False);
    if (theOther.Extent() > 0)
    {
      ReSize(theOther.Extent() - 1);
      for (Iterator anIter(theOther); anIter.More(); anIter.Next())
        Add(anIter.Key());
    }
    return *this;
  }

  void Exchange(NCollection_Map& theOther) { ExchangeBase(theOther); }

  void ReSize(const Standard_Integer theN) { RehashNodes<MapNode, Hasher>(theN); }

  //! Adds theKey; false when it was already there.
  Standard_Boolean Add(const TheKeyType& theKey)
  {
    if (LookupNode<MapNode, Hasher>(theKey) != nullptr)
      return Standard_False;
    insertNew(theKey);
    return Standard_True;
  }
  Standard_Boolean Add(TheKeyType&& theKey)
  {
    if (LookupNode<MapNode, Hasher>(theKey) != nullptr)
      return Standard_False;
    insertNew(std::move(theKey));
    return Standard_True;
  }

  //! Adds theKey if absent; returns the key held by the map.
  const TheKeyType& Added(const TheKeyType& theKey)
  {
    if (MapNode* aNode = LookupNode<MapNode, Hasher>(theKey))
      return aNode->myKey;
    return insertNew(theKey)->myKey;
  }

  Standard_Boolean Contains(const TheKeyType& theKey) const { return LookupNode<MapNode, Hasher>(theKey) != nullptr; }

  //! Removes theKey; false if it was not there.
  Standard_Boolean Remove(const TheKeyType& theKey)
  {
    MapNode* aNode = UnlinkNode<MapNode, Hasher>(theKey);
    if (aNode == nullptr)
      return Standard_False;
    DestroyNode(aNode);
    return Standard_True;
  }



  //! True when every key of theOther is in this map.
  Standard_Boolean Contains(const NCollection_Map& theOther) const
  {
    if (theOther.Extent() > Extent())
      return Standard_False;
    for (Iterator anIter(theOther); anIter.More(); anIter.Next())
      if (!Contains(anIter.Key()))
        return Standard_False;
    return Standard_True;
  }

  //! True when both maps hold the same keys.
  Standard_Boolean IsEqual(const NCollection_Map& theOther) const
  {
    return Extent() == theOther.Extent() && Contains(theOther);
  }

  //! True when the maps share at least one key.
  Standard_Boolean HasIntersection(const NCollection_Map& theOther) const
  {
    const NCollection_Map& aSmall = Extent() <= theOther.Extent() ? *this : theOther;
    const NCollection_Map& aBig = Extent() <= theOther.Extent() ? theOther : *this;
    for (Iterator anIter(aSmall); anIter.More(); anIter.Next())
      if (aBig.Contains(anIter.Key()))
        return Standard_True;
    return Standard_False;
  }

  //! Adds the keys of theOther; true if this map changed.
  Standard_Boolean Unite(const NCollection_Map& theOther)
  {
    if (this == &theOther)
      return Standard_False;
    const Standard_Integer anOld = Extent();
    for (Iterator anIter(theOther); anIter.More(); anIter.Next())
      Add(anIter.Key());
    return anOld != Extent();
  }

  //! Keeps only the keys also in theOther; true if this map changed.
  Standard_Boolean Intersect(const NCollection_Map& theOther)
  {
    if (this == &theOther || IsEmpty())
      return Standard_False;
    const Standard_Integer anOld = Extent();
    NCollection_Map aCopy(1, myAllocator);
    Exchange(aCopy);
    for (Iterator anIter(aCopy); anIter.More(); anIter.Next())
      if (theOther.Contains(anIter.Key()))
        Add(anIter.Key());
    return anOld != Extent();
  }

  //! Removes the keys found in theOther; true if this map changed.
  Standard_Boolean Subtract(const NCollection_Map& theOther)
  {
    if (this == &theOther)
    {
      const Standard_Boolean aChanged = !IsEmpty();
      Clear();
      return aChanged;
    }
    const Standard_Integer anOld = Extent();
    for (Iterator anIter(theOther); anIter.More(); anIter.Next())
      Remove(anIter.Key());
    return anOld != Extent();
  }

  //! Symmetric difference: keys in exactly one of the two maps; true if this map changed.
  Standard_Boolean Differ(const NCollection_Map& theOther)
  {
    if (this == &theOther)
    {
      const Standard_Boolean aChanged = !IsEmpty();
      Clear();
      return aChanged;
    }
    Standard_Boolean aChanged = Standard_False;
    for (Iterator anIter(theOther); anIter.More(); anIter.Next())
    {
      if (!Remove(anIter.Key()))
        Add(anIter.Key());
      aChanged = Standard_True;
    }
    return aChanged;
  }

  //! This map becomes the union of the two maps.
  void Union(const NCollection_Map& theLeft, const NCollection_Map& theRight)
  {
    NCollection_Map aRes(theLeft);
    aRes.Unite(theRight);
    Exchange(aRes);
  }
  //! This map becomes the keys common to both maps.
  void Intersection(const NCollection_Map& theLeft, const NCollection_Map& theRight)
  {
    NCollection_Map aRes(1, myAllocator);
    for (Iterator anIter(theLeft); anIter.More(); anIter.Next())
      if (theRight.Contains(anIter.Key()))
        aRes.Add(anIter.Key());
    Exchange(aRes);
  }
  //! This map becomes the keys of theLeft not in theRight.
  void Subtraction(const NCollection_Map& theLeft, const NCollection_Map& theRight)
  {
    NCollection_Map aRes(1, myAllocator);
    for (Iterator anIter(theLeft); anIter.More(); anIter.Next())
      if (!theRight.Contains(anIter.Key()))
        aRes.Add(anIter.Key());
    Exchange(aRes);
  }
  //! This map becomes the keys in exactly one of the maps.
  void Difference(const NCollection_Map& theLeft, const NCollection_Map& theRight)
  {
    NCollection_Map aRes(theLeft);
    aRes.Differ(theRight);
    Exchange(aRes);
  }

private:
  template <class K>
  MapNode* insertNew(K&& theKey)
  {
    if (Resizable())
      ReSize(mySize);
    const Standard_Integer k = BucketOf<Hasher>(theKey, myNbBuckets);
    return CreateNode<MapNode>(k, std::forward<K>(theKey));
  }
};

#endif
