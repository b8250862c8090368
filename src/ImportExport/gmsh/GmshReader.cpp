#include <gmsh/GmshReader.h>

#include <FileSentry.h>
#include <MeshData_Vec3Property.h>
#include <MeshData_VolumeData.h>
#include <common/MeshReaderTools.h>
#include <common/MeshTextNumbers.h>
#include <UnitsTools.h>

#include <Interface_Static.hxx>
#include <Message.hxx>
#include <Message_ProgressSentry.hxx>
#include <NCollection_DataMap.hxx>
#include <NCollection_IndexedDataMap.hxx>
#include <Standard_CLocaleSentry.hxx>

#include <algorithm>
#include <cmath>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <vector>

namespace
{
  //! Section states; the first nine in the order their keywords are matched.
  enum GmshSection : int
  {
    GmshSection_MeshFormat = 0,
    GmshSection_Nodes,
    GmshSection_Elements,
    GmshSection_NodeData,
    GmshSection_ElementData,
    GmshSection_ElementNodeData,
    GmshSection_InterpolationScheme,
    GmshSection_PhysicalNames,
    GmshSection_Periodic,
    GmshSection_Unknown,
    GmshSection_None
  };

  const char* const THE_SECTION_NAMES[] = {"MeshFormat",  "Nodes",           "Elements",
                                           "NodeData",    "ElementData",     "ElementNodeData",
                                           "InterpolationScheme", "PhysicalNames", "Periodic"};

  //! The first three tags of an element.
  struct GmshSubMeshKey
  {
    int Tags[3] = {0, 0, 0};
  };

  //! File numbers to values. Files mostly number from 1 without gaps, so
  //! numbers up to a bound get a dense array; the arrays of all maps of a
  //! read draw their size from one budget derived from the file size, and
  //! numbers beyond go to a hash map.
  template <class T>
  class GmshNumberMap
  {
  public:
    explicit GmshNumberMap(int64_t& theBudget) : myBudget(&theBudget) {}

    const T* Seek(const int theNumber) const
    {
      if (theNumber >= 0 && size_t(theNumber) < myHas.size() && myHas[size_t(theNumber)] != 0)
        return &myDense[size_t(theNumber)];
      return myMap.IsEmpty() ? nullptr : myMap.Seek(theNumber);
    }

    bool IsBound(const int theNumber) const { return Seek(theNumber) != nullptr; }

    //! Binds a number that is not bound yet.
    void Bind(const int theNumber, const T& theValue)
    {
      if (theNumber >= 0 && size_t(theNumber) >= myHas.size())
      {
        const int64_t aNewSize = std::max<int64_t>(int64_t(theNumber) + 1, 2 * int64_t(myHas.size()));
        const int64_t aGrowth = aNewSize - int64_t(myHas.size());
        if (aGrowth <= *myBudget)
        {
          *myBudget -= aGrowth;
          myHas.resize(size_t(aNewSize), 0);
          myDense.resize(size_t(aNewSize));
        }
      }
      if (theNumber >= 0 && size_t(theNumber) < myHas.size())
      {
        myDense[size_t(theNumber)] = theValue;
        myHas[size_t(theNumber)] = 1;
      }
      else
        myMap.Bind(theNumber, theValue);
    }

  private:
    int64_t* myBudget;
    std::vector<T> myDense;
    std::vector<char> myHas;
    NCollection_DataMap<int, T> myMap;
  };

  //! Node counts of the element types read (index = type), -1 for others.
  int nbTypeNodes(const int theType)
  {
    static const int THE_NB_NODES[] = {-1, 2, 3, 4, 4, 8, 6, 5};
    if (theType >= 1 && theType <= 7)
      return THE_NB_NODES[theType];
    return theType == 15 ? 1 : -1;
  }

  //! A number that denotes an integer, truncated toward zero and kept in the int range.
  int truncateToInt(const double theValue)
  {
    if (!(theValue == theValue))
      return 0;
    if (theValue >= double(std::numeric_limits<int>::max()))
      return std::numeric_limits<int>::max();
    if (theValue <= double(std::numeric_limits<int>::min()))
      return std::numeric_limits<int>::min();
    return int(theValue);
  }

  //! Parses a real at thePos and moves past it; false when nothing was read.
  bool readReal(const char*& thePos, double& theValue)
  {
    const char* aNext = thePos;
    theValue = MeshTextNumbers::ReadReal(thePos, aNext);
    if (aNext == thePos)
      return false;
    thePos = aNext;
    return true;
  }

  void widenRange(MeshData_ScalarProperty& theProperty, const double theValue)
  {
    if (!theProperty.HasRange())
    {
      theProperty.myMinValue = theProperty.myMaxValue = theValue;
      return;
    }
    theProperty.myMinValue = std::min(theProperty.myMinValue, theValue);
    theProperty.myMaxValue = std::max(theProperty.myMaxValue, theValue);
  }

  TCollection_AsciiString trimmed(const char* theText)
  {
    TCollection_AsciiString aText(theText);
    aText.LeftAdjust();
    aText.RightAdjust();
    return aText;
  }
}

//! The elements of one sub-mesh key and the maps from the file's numbers to its own.
class GmshSubMesh : public Standard_Transient
{
  QRV_DEFINE_RTTI(GmshSubMesh, Standard_Transient)
public:
  explicit GmshSubMesh(int64_t& theBudget)
  : myMesh(new MeshData_VolumeData()), myNodeMap(theBudget), myElementMap(theBudget) {}

  static Standard_Integer HashCode(const GmshSubMeshKey& theKey, const Standard_Integer theUpperBound)
  {
    int aCombined = 0;
    for (const int aTag : theKey.Tags)
      aCombined ^= ((aTag & 0x7fffffff) % theUpperBound) + 1;
    return ((aCombined & 0x7fffffff) % theUpperBound) + 1;
  }

  static Standard_Boolean IsEqual(const GmshSubMeshKey& theKey1, const GmshSubMeshKey& theKey2)
  {
    return theKey1.Tags[0] == theKey2.Tags[0] && theKey1.Tags[1] == theKey2.Tags[1]
           && theKey1.Tags[2] == theKey2.Tags[2];
  }

public:
  quorvane::handle<MeshData_VolumeData> myMesh;
  GmshNumberMap<int> myNodeMap;    //!< file node number -> local node
  GmshNumberMap<int> myElementMap; //!< file element number -> indexed element
};

namespace
{
  typedef NCollection_IndexedDataMap<GmshSubMeshKey, quorvane::handle<GmshSubMesh>, GmshSubMesh> GmshSubMeshTable;

  //! Tags of the last data section header.
  struct GmshDataTags
  {
    std::vector<TCollection_AsciiString> StringTags;
    std::vector<double> RealTags;
    std::vector<int> IntegerTags;
    TCollection_AsciiString Name;
    double Time = 0.0;
    int TimeStep = 0;
    int NbComponents = 0;
    int NbEntities = 0;
    int Partition = 0;
  };

  //! The state of one read.
  class GmshReaderContext
  {
  public:
    GmshReaderContext(FileSentry& theFile, const RWMesh_CoordinateSystemConverter& theConverter, const bool theToSplit)
    : myFile(theFile),
      myConverter(theConverter),
      myLineNumber(0),
      myToSplit(theToSplit),
      myNbUnsupported(0),
      myNbInvalid(0),
      myNbDupNodes(0),
      myNbNonFiniteNodes(0),
      myNbDupElements(0),
      myDenseBudget(int64_t(theFile.myFileSize) / 8), // a node line takes 8 bytes at least
      myNodes(myDenseBudget),
      myNbSectionMeshes(0),
      myValueBudget(0)
    {
      // Data sections size their values from the meshes, not from the file:
      // a file of tiny sections over a large mesh must not make them grow
      // beyond a few values per byte of the file.
      myValueBudget = 4 * int64_t(theFile.myFileSize) + (int64_t(1) << 20);
    }

    //! Next line that holds something other than blanks; false at the end.
    bool ReadLine()
    {
      while (myFile.ReadLine())
      {
        ++myLineNumber;
        for (const char* aChar = myFile.myLine; *aChar != '\0'; ++aChar)
        {
          if (!std::isspace((unsigned char)*aChar))
            return true;
        }
      }
      return false;
    }

    const char* Line() const { return myFile.myLine; }

    bool PrintError() const
    {
      Message::DefaultMessenger()->Send(TCollection_AsciiString("Syntax error in Gmsh file '") + myFile.myPath
                                          + "' at line " + myLineNumber + ".",
                                        Message_Fail);
      return false;
    }

    void PrintMessages() const
    {
      const std::pair<int, const char*> aCounters[] = {
        {myNbUnsupported, " unknown/unsupported elements have been skipped."},
        {myNbDupNodes, " duplicated nodes have been skipped."},
        {myNbNonFiniteNodes, " nodes with NaN or infinite coordinates have been skipped."},
        {myNbDupElements, " duplicated elements have been skipped."},
        {myNbInvalid, " invalid elements have been skipped."}};
      for (const auto& aCounter : aCounters)
      {
        if (aCounter.first != 0)
          Message::DefaultMessenger()->Send(TCollection_AsciiString(aCounter.first) + aCounter.second, Message_Warning);
      }
    }

    //! A line beginning with "$": opens or closes a section.
    bool ParseKeyWord(GmshSection& theState)
    {
      const char* aWord = Line();
      while (std::isspace((unsigned char)*aWord))
        ++aWord;
      ++aWord; // the '$'
      if (std::strncmp(aWord, "End", 3) == 0)
      {
        if (theState == GmshSection_None)
          return PrintError();
        theState = GmshSection_None;
        return true;
      }
      if (theState != GmshSection_None)
        return true;

      theState = GmshSection_Unknown;
      for (int aSection = GmshSection_MeshFormat; aSection < GmshSection_Unknown; ++aSection)
      {
        if (std::strncmp(aWord, THE_SECTION_NAMES[aSection], std::strlen(THE_SECTION_NAMES[aSection])) == 0)
        {
          theState = GmshSection(aSection);
          break;
        }
      }
      switch (theState)
      {
        case GmshSection_Nodes: return ReadNodesSectionHeader();
        case GmshSection_Elements: return ReadElementsSectionHeader();
        case GmshSection_NodeData: return readNodeOrElementDataSectionHeader(MeshData_Property::MappingType_Nodal);
        case GmshSection_ElementData:
          return readNodeOrElementDataSectionHeader(MeshData_Property::MappingType_Elemental);
        default: return true;
      }
    }

    //! The count line is not used: values come with the records.
    bool ReadNodesSectionHeader()
    {
      if (!ReadLine())
        return PrintError();
      if (!myCurrent.IsNull() && !myCurrent->myMesh->myNodalQuantities.IsEmpty())
        return PrintError();
      return true;
    }

    bool ReadElementsSectionHeader()
    {
      if (!ReadLine())
        return PrintError();
      if (!myCurrent.IsNull() && !myCurrent->myMesh->myElementalQuantities.IsEmpty())
        return PrintError();
      return true;
    }

    bool ReadNode()
    {
      const char* aPos = Line();
      double aNumber = 0.0, anXYZ[3] = {0.0, 0.0, 0.0};
      if (!readReal(aPos, aNumber))
        return PrintError();
      for (double& aCoord : anXYZ)
      {
        if (!readReal(aPos, aCoord))
          return PrintError();
      }
      gp_XYZ aPosition(anXYZ[0], anXYZ[1], anXYZ[2]);
      myConverter.TransformPosition(aPosition);
      const NCollection_Vec3<float> aNode(float(aPosition.X()), float(aPosition.Y()), float(aPosition.Z()));
      const int aNodeNumber = truncateToInt(aNumber);
      // A node that is not finite is left out: the elements using it are invalid.
      if (!MeshReaderTools::IsFinite(aNode))
        ++myNbNonFiniteNodes;
      else if (myNodes.IsBound(aNodeNumber))
        ++myNbDupNodes;
      else
        myNodes.Bind(aNodeNumber, aNode);
      return true;
    }

    bool ReadElement()
    {
      const char* aPos = Line();
      double aNumber = 0.0, aType = 0.0, aNbTags = 0.0;
      if (!readReal(aPos, aNumber) || !readReal(aPos, aType) || !readReal(aPos, aNbTags))
        return PrintError();
      GmshSubMeshKey aKey;
      const int aNbTagsInt = truncateToInt(aNbTags);
      for (int aTagIter = 0; aTagIter < aNbTagsInt; ++aTagIter)
      {
        double aTag = 0.0;
        if (!readReal(aPos, aTag))
          return PrintError();
        if (aTagIter < 3 && myToSplit)
          aKey.Tags[aTagIter] = truncateToInt(aTag);
      }

      if (quorvane::handle<GmshSubMesh>* aFound = mySubMeshes.ChangeSeek(aKey))
        myCurrent = *aFound;
      else
      {
        myCurrent = new GmshSubMesh(myDenseBudget);
        mySubMeshes.Add(aKey, myCurrent);
      }
      GmshSubMesh& aSubMesh = *myCurrent;
      MeshData_VolumeData& aMesh = *aSubMesh.myMesh;

      const int aTypeInt = truncateToInt(aType);
      const int aNbNodes = nbTypeNodes(aTypeInt);
      if (aNbNodes < 0)
      {
        ++myNbUnsupported;
        return true;
      }
      for (int aNodeIter = 1; aNodeIter <= aNbNodes; ++aNodeIter)
      {
        double aNodeNumber = 0.0;
        if (!readReal(aPos, aNodeNumber))
          return PrintError();
        const int aFileNode = truncateToInt(aNodeNumber);
        if (const int* aLocal = aSubMesh.myNodeMap.Seek(aFileNode))
          myNodeBuffer[aNodeIter] = *aLocal;
        else if (const NCollection_Vec3<float>* aPosition = myNodes.Seek(aFileNode))
        {
          const int aLocalIndex = aMesh.myPositions.Length();
          aMesh.myPositions.Append(*aPosition);
          aSubMesh.myNodeMap.Bind(aFileNode, aLocalIndex);
          myNodeBuffer[aNodeIter] = aLocalIndex;
        }
        else
        {
          ++myNbInvalid;
          return true;
        }
      }

      const int anElemNumber = truncateToInt(aNumber);
      if (aSubMesh.myElementMap.IsBound(anElemNumber))
      {
        ++myNbDupElements;
        return true;
      }
      const int* aNodes = myNodeBuffer + 1;
      switch (aTypeInt)
      {
        case 2: aMesh.AddSurfaceElement(NCollection_Vec4<int>(aNodes[0], aNodes[1], aNodes[2], -1)); break;
        case 3: aMesh.AddSurfaceElement(NCollection_Vec4<int>(aNodes[0], aNodes[1], aNodes[2], aNodes[3])); break;
        case 4: aMesh.AddTetrahedron(volumeElement<4>(aNodes)); break;
        case 5: aMesh.AddHexahedron(volumeElement<8>(aNodes)); break;
        case 6: aMesh.AddPrism(volumeElement<6>(aNodes)); break;
        case 7: aMesh.AddPyramid(volumeElement<5>(aNodes)); break;
        default: ++myNbUnsupported; return true;
      }
      aSubMesh.myElementMap.Bind(anElemNumber, aMesh.myIndexedElements.Length() - 1);
      return true;
    }

    //! Reads the tags of a NodeData or ElementData section and gives every sub-mesh its property.
    bool readNodeOrElementDataSectionHeader(const MeshData_Property::MappingType theMapping)
    {
      myTags = GmshDataTags();
      myNbSectionMeshes = 0;
      if (!ReadLine())
        return PrintError();
      for (long aNb = std::max(0L, std::atol(Line())); aNb > 0; --aNb)
      {
        if (!ReadLine())
          return PrintError();
        myTags.StringTags.push_back(trimmed(Line()));
      }
      if (!ReadLine())
        return PrintError();
      for (long aNb = std::max(0L, std::atol(Line())); aNb > 0; --aNb)
      {
        if (!ReadLine())
          return PrintError();
        double aValue = 0.0;
        const char* aPos = Line();
        if (!readReal(aPos, aValue))
          return PrintError();
        myTags.RealTags.push_back(aValue);
      }
      if (!ReadLine())
        return PrintError();
      for (long aNb = std::max(0L, std::atol(Line())); aNb > 0; --aNb)
      {
        if (!ReadLine())
          return PrintError();
        const long aValue = std::atol(Line());
        myTags.IntegerTags.push_back(int(std::max<long>(std::min<long>(aValue, std::numeric_limits<int>::max()),
                                                        std::numeric_limits<int>::min())));
      }

      const auto anIntTag = [&](const size_t theNumber) {
        return myTags.IntegerTags.size() >= theNumber ? myTags.IntegerTags[theNumber - 1] : 0;
      };
      myTags.Name = myTags.StringTags.empty() ? TCollection_AsciiString() : myTags.StringTags.front();
      myTags.Time = myTags.RealTags.empty() ? 0.0 : myTags.RealTags.front();
      myTags.TimeStep = anIntTag(1);
      myTags.NbComponents = anIntTag(2);
      myTags.NbEntities = anIntTag(3);
      myTags.Partition = anIntTag(4);
      if (myTags.NbComponents != 1 && myTags.NbComponents != 3 && myTags.NbComponents != 9)
        return PrintError();
      if (myTags.Name.Length() >= 3 && myTags.Name.Value(1) == '"' && myTags.Name.Value(myTags.Name.Length()) == '"')
        myTags.Name = trimmed(myTags.Name.SubString(2, myTags.Name.Length() - 1).ToCString());
      if (myTags.NbComponents == 9)
        return true;

      for (GmshSubMeshTable::Iterator aSubIter(mySubMeshes); aSubIter.More(); aSubIter.Next())
      {
        MeshData_VolumeData& aMesh = *aSubIter.Value()->myMesh;
        const bool isNodal = theMapping == MeshData_Property::MappingType_Nodal;
        const int aCount = isNodal ? aMesh.myPositions.Length() : aMesh.myIndexedElements.Length();
        myValueBudget -= int64_t(aCount) * (myTags.NbComponents == 3 ? 4 : 1);
        if (myValueBudget < 0)
        {
          Message::DefaultMessenger()->Send(TCollection_AsciiString("Gmsh file '") + myFile.myPath
                                              + "' has more data sections than its size can hold (line "
                                              + myLineNumber + ").",
                                            Message_Fail);
          return false;
        }
        quorvane::handle<MeshData_ScalarProperty> aProperty;
        if (myTags.NbComponents == 3)
        {
          quorvane::handle<MeshData_Vec3Property> aVec3 = new MeshData_Vec3Property(myTags.Name, theMapping, 256);
          aVec3->Init(aCount, NCollection_Vec3<float>(0.0f, 0.0f, 0.0f), std::numeric_limits<float>::quiet_NaN());
          aProperty = aVec3;
        }
        else
        {
          aProperty = new MeshData_ScalarProperty(myTags.Name, theMapping, 256);
          aProperty->Init(aCount, std::numeric_limits<float>::quiet_NaN());
        }
        aProperty->myTimeValue = myTags.Time;
        aProperty->myTimeStep = myTags.TimeStep;
        NCollection_Vector<quorvane::handle<MeshData_ScalarProperty>>& aList =
          isNodal ? aMesh.myNodalQuantities : aMesh.myElementalQuantities;
        for (NCollection_Vector<quorvane::handle<MeshData_ScalarProperty>>::Iterator aPropIter(aList);
             aPropIter.More(); aPropIter.Next())
        {
          const quorvane::handle<MeshData_ScalarProperty>& anOld = aPropIter.Value();
          if (anOld->myName == aProperty->myName && anOld->myTimeStep != aProperty->myTimeStep)
          {
            aProperty->myId = anOld->myId;
            break;
          }
        }
        aList.Append(aProperty);
        ++myNbSectionMeshes;
      }
      return true;
    }

    //! One value line of a data section.
    bool readNodeOrElementData(const MeshData_Property::MappingType theMapping)
    {
      const char* aPos = Line();
      double anEntity = 0.0;
      if (!readReal(aPos, anEntity))
        return PrintError();
      if (myTags.NbComponents == 9 || myNbSectionMeshes == 0)
        return true;
      double aValues[3] = {0.0, 0.0, 0.0};
      for (int aComp = 0; aComp < myTags.NbComponents; ++aComp)
      {
        if (!readReal(aPos, aValues[aComp]))
          return PrintError();
      }
      const int anEntityInt = truncateToInt(anEntity);
      const bool isNodal = theMapping == MeshData_Property::MappingType_Nodal;
      gp_XYZ aVector(aValues[0], aValues[1], aValues[2]);
      if (myTags.NbComponents == 3)
        myConverter.TransformPosition(aVector);

      // the sub-meshes made after the header have no property of this section
      int aSubIndex = 0;
      for (GmshSubMeshTable::Iterator aSubIter(mySubMeshes); aSubIter.More() && aSubIndex < myNbSectionMeshes;
           aSubIter.Next(), ++aSubIndex)
      {
        const GmshSubMesh& aSubMesh = *aSubIter.Value();
        const NCollection_Vector<quorvane::handle<MeshData_ScalarProperty>>& aList =
          isNodal ? aSubMesh.myMesh->myNodalQuantities : aSubMesh.myMesh->myElementalQuantities;
        MeshData_ScalarProperty& aProperty = *aList.Last();
        const int* anIndex = isNodal ? aSubMesh.myNodeMap.Seek(anEntityInt) : aSubMesh.myElementMap.Seek(anEntityInt);
        const bool isStored = anIndex != nullptr && *anIndex < aProperty.myValues.Length();
        if (myTags.NbComponents == 1)
        {
          if (isStored)
            aProperty.myValues.ChangeValue(*anIndex) = float(aValues[0]);
          if (!std::isnan(aValues[0]))
            widenRange(aProperty, aValues[0]);
        }
        else if (isStored)
          static_cast<MeshData_Vec3Property&>(aProperty).SetValue(*anIndex, aVector);
        else if (!std::isnan(aVector.X()) && !std::isnan(aVector.Y()) && !std::isnan(aVector.Z()))
          widenRange(aProperty, aVector.Modulus());
      }
      return true;
    }

    //! Sorts the quantities of every sub-mesh by time step and gives all
    //! quantities of one name (and mapping) the union of their ranges.
    void FinishProperties()
    {
      typedef NCollection_Vector<quorvane::handle<MeshData_ScalarProperty>> PropertyList;
      NCollection_DataMap<TCollection_AsciiString, std::pair<double, double>> aRanges[2];
      for (int aPass = 0; aPass < 2; ++aPass)
      {
        for (GmshSubMeshTable::Iterator aSubIter(mySubMeshes); aSubIter.More(); aSubIter.Next())
        {
          MeshData_VolumeData& aMesh = *aSubIter.Value()->myMesh;
          for (int aMapping = 0; aMapping < 2; ++aMapping)
          {
            PropertyList& aList = aMapping == 0 ? aMesh.myNodalQuantities : aMesh.myElementalQuantities;
            NCollection_DataMap<TCollection_AsciiString, std::pair<double, double>>& aMap = aRanges[aMapping];
            if (aPass == 1)
            {
              for (PropertyList::Iterator aPropIter(aList); aPropIter.More(); aPropIter.Next())
              {
                const std::pair<double, double>& aRange = aMap.Find(aPropIter.Value()->myName);
                aPropIter.ChangeValue()->myMinValue = aRange.first;
                aPropIter.ChangeValue()->myMaxValue = aRange.second;
              }
              continue;
            }
            std::vector<quorvane::handle<MeshData_ScalarProperty>> aSorted;
            for (PropertyList::Iterator aPropIter(aList); aPropIter.More(); aPropIter.Next())
              aSorted.push_back(aPropIter.Value());
            std::stable_sort(aSorted.begin(), aSorted.end(), MeshData_Property::SortByTimestampLesser());
            for (size_t anIndex = 0; anIndex < aSorted.size(); ++anIndex)
            {
              aList.ChangeValue(int(anIndex)) = aSorted[anIndex];
              const MeshData_ScalarProperty& aProperty = *aSorted[anIndex];
              if (!aMap.IsBound(aProperty.myName))
                aMap.Bind(aProperty.myName, std::make_pair(0.0, -1.0));
              std::pair<double, double>& aRange = aMap.ChangeFind(aProperty.myName);
              if (!aProperty.HasRange())
                continue;
              if (aRange.first > aRange.second)
                aRange = std::make_pair(aProperty.myMinValue, aProperty.myMaxValue);
              else
                aRange = std::make_pair(std::min(aRange.first, aProperty.myMinValue),
                                        std::max(aRange.second, aProperty.myMaxValue));
            }
          }
        }
      }
    }

    const GmshSubMeshTable& SubMeshes() const { return mySubMeshes; }

  private:
    template <int N>
    static MeshData_VolumeData::VolumeElementT<N> volumeElement(const int* theNodes)
    {
      MeshData_VolumeData::VolumeElementT<N> anElement;
      for (int i = 0; i < N; ++i)
        anElement[i] = theNodes[i];
      return anElement;
    }

  private:
    FileSentry& myFile;
    RWMesh_CoordinateSystemConverter myConverter;
    int myLineNumber;
    bool myToSplit;
    int myNbUnsupported;
    int myNbInvalid;
    int myNbDupNodes;
    int myNbNonFiniteNodes;
    int myNbDupElements;
    int myNodeBuffer[57]; // indexed from 1, as many as the largest element of the format
    int64_t myDenseBudget; // entries of dense number arrays the file size allows
    GmshNumberMap<NCollection_Vec3<float>> myNodes;
    GmshSubMeshTable mySubMeshes;
    quorvane::handle<GmshSubMesh> myCurrent;
    GmshDataTags myTags;
    int myNbSectionMeshes; // sub-meshes that received a property from the last data header
    int64_t myValueBudget;
  };
}

void GmshReader::StaticInit()
{
  const char* aSplit = "read.gmsh.splitsubmeshes";
  if (!Interface_Static::IsPresent(aSplit))
  {
    Interface_Static::Init("XMSH", aSplit, 'e', "");
    Interface_Static::Init("XMSH", aSplit, '&', "ematch 0");
    Interface_Static::Init("XMSH", aSplit, '&', "eval Off");
    Interface_Static::Init("XMSH", aSplit, '&', "eval On");
    Interface_Static::SetIVal(aSplit, 0);
  }
  UnitsTools::DefineStaticUnitsOption("XMSH", "read.gmsh.unit", LengthUnit_MM);
}

GmshReader::GmshReader()
: myToSplit(Interface_Static::IVal("read.gmsh.splitsubmeshes") == 1)
{
  const LengthUnit aUnit = UnitsTools::StaticOptionUnits("read.gmsh.unit");
  const double anInputUnit = aUnit != LengthUnit_UNDEFINED
                               ? UnitsTools::UnitsScaleFactor(aUnit, LengthUnit_M)
                               : -1.0;
  myCoordSysConverter.Init(myCoordSysConverter.InputCoordinateSystem(), anInputUnit,
                           myCoordSysConverter.OutputCoordinateSystem(), myCoordSysConverter.OutputLengthUnit());
}

bool GmshReader::performMesh(const TCollection_AsciiString& thePath,
                             const quorvane::handle<Message_ProgressIndicator>& theProgress,
                             const bool theOnlyHeader)
{
  if (theOnlyHeader)
    return false;

  Standard_CLocaleSentry aLocaleSentry;
  const quorvane::handle<Message_Messenger>& aMessenger = Message::DefaultMessenger();
  FileSentry aFile(thePath);
  if (!MeshReaderTools::IsReadable(aFile, thePath))
    return false;

  MeshReaderTools::TextProgress aProgress(theProgress, "Reading text MSH file", aFile.myFileSize);
  GmshReaderContext aContext(aFile, myCoordSysConverter, myToSplit);

  // header: "$MeshFormat", "major.minor type size", "$EndMeshFormat"
  const auto aHeaderFail = [&](const char* thePrefix, const char* theSuffix) {
    aMessenger->Send(TCollection_AsciiString(thePrefix) + thePath + theSuffix, Message_Fail);
    return false;
  };
  if (!aContext.ReadLine() || std::strncmp(aContext.Line(), "$MeshFormat", 11) != 0)
    return aHeaderFail("Missing Gmsh file header in '", "'.");
  // The version is a number, "2.2" as "2" ("2 0 8" is version 2.0).
  int aMajor = 0, aMinor = 0, aFileType = 0, aDataSize = 0;
  const auto readVersionLine = [&](const char* theLine) {
    int aLength = 0;
    if (std::sscanf(theLine, "%d%n", &aMajor, &aLength) < 1)
      return false;
    theLine += aLength;
    if (*theLine == '.')
    {
      if (std::sscanf(theLine + 1, "%d%n", &aMinor, &aLength) < 1)
        return false;
      theLine += 1 + aLength;
    }
    return std::isspace((unsigned char)*theLine) && std::sscanf(theLine, "%d %d", &aFileType, &aDataSize) == 2;
  };
  if (!aContext.ReadLine() || !readVersionLine(aContext.Line()) || aDataSize != 8)
    return aHeaderFail("Unsupported Gmsh file version in '", "'.");
  if (aFileType != 0)
    return aHeaderFail("Unsupported Gmsh file format in '", "'.");
  if (aMajor != 2)
  {
    // other versions lay their sections out differently: they would be misread
    aHeaderFail("Unsupported Gmsh file version in '", "'.");
    aMessenger->Send(TCollection_AsciiString("Gmsh file version ") + aMajor + "." + aMinor
                       + " is not read; only the 2.x layout is supported.",
                     Message_Info);
    return false;
  }
  if (!aContext.ReadLine() || std::strncmp(aContext.Line(), "$EndMeshFormat", 14) != 0)
    return aHeaderFail("Broken Gmsh file header in '", "'.");

  GmshSection aState = GmshSection_None;
  bool isError = false;
  while (aContext.ReadLine())
  {
    if (!aProgress.More(aFile.myFile))
      return false;

    const char* aLine = aContext.Line();
    while (std::isspace((unsigned char)*aLine))
      ++aLine;
    bool isOk = true;
    if (*aLine == '$')
      isOk = aContext.ParseKeyWord(aState);
    else if (aState == GmshSection_Nodes)
      isOk = aContext.ReadNode();
    else if (aState == GmshSection_Elements)
      isOk = aContext.ReadElement();
    else if (aState == GmshSection_NodeData)
      isOk = aContext.readNodeOrElementData(MeshData_Property::MappingType_Nodal);
    else if (aState == GmshSection_ElementData)
      isOk = aContext.readNodeOrElementData(MeshData_Property::MappingType_Elemental);
    if (!isOk)
    {
      isError = true;
      break;
    }
  }

  aContext.PrintMessages();
  aContext.FinishProperties();
  for (GmshSubMeshTable::Iterator aSubIter(aContext.SubMeshes()); aSubIter.More(); aSubIter.Next())
    myRootShapes.Append(MeshData_Data::MakeFace(aSubIter.Value()->myMesh));
  if (isError)
    return false;
  aProgress.Finish();
  return true;
}
