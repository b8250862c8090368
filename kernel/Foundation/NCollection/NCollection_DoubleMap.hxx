#ifndef NCollection_DoubleMap_HeaderFile
#define NCollection_DoubleMap_HeaderFile

#include <NCollection_BaseMap.hxx>
#include <NCollection_DefaultHasher.hxx>
#include <Standard_MultiplyDefined.hxx>
#include <Standard_NoSuchObject.hxx>

#include <utility>

namespace NCollection_DoubleMapDetail
{
  template <class TheKey1Type, class TheKey2Type>
  struct DoubleMapNode : public NCollection_BaseMap::Node
  {
    DoubleMapNode(const TheKey1Type& theKey1, const TheKey2Type& theKey2)
    : myNext2(nullptr), myKey(theKey1), myKey2(theKey2) {}
    Node* myNext2;
    TheKey1Type myKey;
    TheKey2Type myKey2;
  };
}

//! One-to-one map between two key sets: each first key is bound to exactly
//! one second key and the other way round. Both directions are hashed.
template <class TheKey1Type, class TheKey2Type,
          class Hasher1 = NCollection_DefaultHasher<TheKey1Type>,
          class Hasher2 = NCollection_DefaultHasher<TheKey2Type>>
class NCollection_DoubleMap : public NCollection_BaseMap
{
  typedef NCollection_DoubleMapDetail::DoubleMapNode<TheKey1Type, TheKey2Type> DoubleMapNode;

public:
  //! Walks the pairs in the bucket order of the first keys.
  class Iterator : public NCollection_BaseMap::Iterator
  {
  public:
    Iterator() {}
    explicit Iterator(const NCollection_DoubleMap& theMap) : NCollection_BaseMap::Iterator(theMap) {}
    void Initialize(const NCollection_DoubleMap& theMap) { NCollection_BaseMap::Iterator::Initialize(theMap); }
    const TheKey1Type& Key1() const { return static_cast<DoubleMapNode*>(myNode)->myKey; }
    const TheKey2Type& Key2() const { return static_cast<DoubleMapNode*>(myNode)->myKey2; }
    const TheKey2Type& Value() const { return Key2(); }
  };

public:
  NCollection_DoubleMap()
  : NCollection_BaseMap(1, Standard_True, sizeof(DoubleMapNode), DestructorOf<DoubleMapNode>(), nullptr) {}

  explicit NCollection_DoubleMap(const Standard_Integer theNbBuckets,
                                 const quorvane::handle<NCollection_BaseAllocator>& theAllocator = nullptr)
  : NCollection_BaseMap(theNbBuckets, Standard_True, sizeof(DoubleMapNode), DestructorOf<DoubleMapNode>(), theAllocator) {}

  NCollection_DoubleMap(const NCollection_DoubleMap& theOther)
  : NCollection_BaseMap(theOther.myNbBuckets, Standard_True, sizeof(DoubleMapNode), DestructorOf<DoubleMapNode>(), theOther.myAllocator)
  {
    Assign(theOther);
  }

  NCollection_DoubleMap(NCollection_DoubleMap&& theOther) noexcept
  : NCollection_BaseMap(1, Standard_True, sizeof(DoubleMapNode), DestructorOf<DoubleMapNode>(), theOther.myAllocator)
  {
    ExchangeBase(theOther);
  }

  NCollection_DoubleMap& operator=(const NCollection_DoubleMap& theOther) { return Assign(theOther); }
  NCollection_DoubleMap& operator=(NCollection_DoubleMap&& theOther) noexcept
  {
    MoveFrom(theOther);
    return *this;
  }

  NCollection_DoubleMap& Assign(const NCollection_DoubleMap& theOther)
  {
    if (this == &theOther)
      return *this;
    Clear(Standard_False);
    if (theOther.Extent() > 0)
    {
      ReSize(theOther.Extent() - 1);
      for (Iterator anIter(theOther); anIter.More(); anIter.Next())
        Bind(anIter.Key1(), anIter.Key2());
    }
    return *this;
  }

  void Exchange(NCollection_DoubleMap& theOther) { ExchangeBase(theOther); }

  void ReSize(const Standard_Integer theN)
  {
    RehashNodes<DoubleMapNode, Hasher1>(theN, [](DoubleMapNode* theNode, Node** theData2, Standard_Integer theNbBuckets) {
      const Standard_Integer k2 = BucketOf<Hasher2>(theNode->myKey2, theNbBuckets);
      theNode->myNext2 = theData2[k2];
      theData2[k2] = theNode;
    });
  }

  //! Binds theKey1 and theKey2 to each other.
  //! Raises Standard_MultiplyDefined when either key is already bound.
  void Bind(const TheKey1Type& theKey1, const TheKey2Type& theKey2)
  {
    if (lookup1(theKey1) != nullptr || lookup2(theKey2) != nullptr)
      throw Standard_MultiplyDefined("NCollection_DoubleMap::Bind");
    if (Resizable())
      ReSize(mySize);
    const Standard_Integer k1 = BucketOf<Hasher1>(theKey1, myNbBuckets);
    const Standard_Integer k2 = BucketOf<Hasher2>(theKey2, myNbBuckets);
    DoubleMapNode* aNode = CreateNode<DoubleMapNode>(k1, theKey1, theKey2);
    aNode->myNext2 = myData2[k2];
    myData2[k2] = aNode;
  }

  //! True when theKey1 is bound to theKey2.
  Standard_Boolean AreBound(const TheKey1Type& theKey1, const TheKey2Type& theKey2) const
  {
    const DoubleMapNode* aNode = lookup1(theKey1);
    return aNode != nullptr && Hasher2::IsEqual(aNode->myKey2, theKey2);
  }

  Standard_Boolean IsBound1(const TheKey1Type& theKey1) const { return lookup1(theKey1) != nullptr; }
  Standard_Boolean IsBound2(const TheKey2Type& theKey2) const { return lookup2(theKey2) != nullptr; }

  //! Removes the pair of first key theKey1; false if there is none.
  Standard_Boolean UnBind1(const TheKey1Type& theKey1)
  {
    DoubleMapNode* aNode = lookup1(theKey1);
    if (aNode == nullptr)
      return Standard_False;
    unlinkAndDestroy(aNode);
    return Standard_True;
  }

  //! Removes the pair of second key theKey2; false if there is none.
  Standard_Boolean UnBind2(const TheKey2Type& theKey2)
  {
    DoubleMapNode* aNode = lookup2(theKey2);
    if (aNode == nullptr)
      return Standard_False;
    unlinkAndDestroy(aNode);
    return Standard_True;
  }

  //! The second key bound to theKey1; raises Standard_NoSuchObject if none.
  const TheKey2Type& Find1(const TheKey1Type& theKey1) const
  {
    const DoubleMapNode* aNode = lookup1(theKey1);
    if (aNode == nullptr)
      throw Standard_NoSuchObject("NCollection_DoubleMap::Find1");
    return aNode->myKey2;
  }
  Standard_Boolean Find1(const TheKey1Type& theKey1, TheKey2Type& theKey2) const
  {
    const DoubleMapNode* aNode = lookup1(theKey1);
    if (aNode == nullptr)
      return Standard_False;
    theKey2 = aNode->myKey2;
    return Standard_True;
  }
  const TheKey2Type* Seek1(const TheKey1Type& theKey1) const
  {
    const DoubleMapNode* aNode = lookup1(theKey1);
    return aNode != nullptr ? &aNode->myKey2 : nullptr;
  }

  //! The first key bound to theKey2; raises Standard_NoSuchObject if none.
  const TheKey1Type& Find2(const TheKey2Type& theKey2) const
  {
    const DoubleMapNode* aNode = lookup2(theKey2);
    if (aNode == nullptr)
      throw Standard_NoSuchObject("NCollection_DoubleMap::Find2");
    return aNode->myKey;
  }
  Standard_Boolean Find2(const TheKey2Type& theKey2, TheKey1Type& theKey1) const
  {
    const DoubleMapNode* aNode = lookup2(theKey2);
    if (aNode == nullptr)
      return Standard_False;
    theKey1 = aNode->myKey;
    return Standard_True;
  }
  const TheKey1Type* Seek2(const TheKey2Type& theKey2) const
  {
    const DoubleMapNode* aNode = lookup2(theKey2);
    return aNode != nullptr ? &aNode->myKey : nullptr;
  }



private:
  DoubleMapNode* lookup1(const TheKey1Type& theKey1) const { return LookupNode<DoubleMapNode, Hasher1>(theKey1); }

  DoubleMapNode* lookup2(const TheKey2Type& theKey2) const
  {
    if (mySize == 0)
      return nullptr;
    for (Node* aNode = myData2[BucketOf<Hasher2>(theKey2, myNbBuckets)]; aNode != nullptr;
         aNode = static_cast<DoubleMapNode*>(aNode)->myNext2)
      if (Hasher2::IsEqual(static_cast<DoubleMapNode*>(aNode)->myKey2, theKey2))
        return static_cast<DoubleMapNode*>(aNode);
    return nullptr;
  }

  void unlinkAndDestroy(DoubleMapNode* theNode)
  {
    UnlinkNode(theNode, BucketOf<Hasher1>(theNode->myKey, myNbBuckets));
    const Standard_Integer k2 = BucketOf<Hasher2>(theNode->myKey2, myNbBuckets);
    for (Node** aLink = &myData2[k2]; *aLink != nullptr; aLink = &static_cast<DoubleMapNode*>(*aLink)->myNext2)
    {
      if (*aLink == theNode)
      {
        *aLink = theNode->myNext2;
        break;
      }
    }
    DestroyNode(theNode);
  }
};

#endif
