#include "JtData_Summary.h"

#include "JtElement_Base.h"
#include "JtNode_Base.h"

#include <algorithm>
#include <set>
#include <vector>

namespace
{
  //! Keeps the GUID of the first element of a segment.
  class GuidReader : public JtData_Model::FirstObjectReader
  {
  public:
    using FirstObjectReader::FirstObjectReader;
    std::string Guid;

  protected:
    quorvane::handle<JtData_Object> createObject(const Jt_GUID& theGuid) override
    {
      char aText[43] = {};
      theGuid.ToString(aText);
      Guid = aText;
      return FirstObjectReader::createObject(theGuid);
    }
  };

  const char* compressionName(int theCompression)
  {
    return theCompression == 2 ? "zlib" : (theCompression == 3 ? "lzma" : "none");
  }

  //! The entity records of a PMI element: its groups, model views and
  //! generic entities.
  int entityCount(const JtElement_MetaData_PMIManager& theElement)
  {
    const JtElement_MetaData_PMIManager::PMIEntities& e = theElement.Entities();
    return e.Dimensions.Count() + e.Notes.Count() + e.DatumFeatureSymbols.Count() + e.DatumTargets.Count()
           + e.FeatureControlFrames.Count() + e.LineWelds.Count() + e.SpotWelds.Count() + e.SurfaceFinishes.Count()
           + e.MeasurePoints.Count() + e.Locators.Count() + e.ReferenceGeometry.Count() + e.DesignGroups.Count()
           + e.CoordSystems.Count() + theElement.ModelViews().Count() + theElement.GenericEntities().Count();
  }

  //! Every late-loaded property below theObject, once each.
  void collectLateLoads(const quorvane::handle<JtData_Object>& theObject, std::set<const JtData_Object*>& theSeen,
                        std::vector<quorvane::handle<JtProperty_LateLoaded>>& theLateLoads)
  {
    std::vector<quorvane::handle<JtData_Object>> aStack(1, theObject);
    while (!aStack.empty())
    {
      const quorvane::handle<JtData_Object> anObject = aStack.back();
      aStack.pop_back();
      if (anObject.IsNull() || !theSeen.insert(anObject.get()).second)
        continue;
      if (const std::vector<quorvane::handle<JtProperty_LateLoaded>>* aLateLoads = anObject->LateLoads())
        theLateLoads.insert(theLateLoads.end(), aLateLoads->begin(), aLateLoads->end());
      if (const JtNode_Group* aGroup = dynamic_cast<const JtNode_Group*>(anObject.get()))
        aStack.insert(aStack.end(), aGroup->Children().begin(), aGroup->Children().end());
      if (const JtNode_Instance* anInstance = dynamic_cast<const JtNode_Instance*>(anObject.get()))
        aStack.push_back(anInstance->Object());
    }
  }
}

void JtData_Summary::Print(const quorvane::handle<JtData_Model>& theModel,
                           const quorvane::handle<JtNode_Partition>& theRoot, std::ostream& theStream)
{
  theStream << "header " << theModel->MajorVersion() << "." << theModel->MinorVersion() << " "
            << (theModel->IsFileLE() ? "LE" : "BE") << "\n";
  theStream << "toc " << theModel->Contents().Extent() << "\n";
  std::vector<JtData_Model::SegmentInfo> aSegments;
  for (JtData_Model::TOC::Iterator anIt(theModel->Contents()); anIt.More(); anIt.Next())
    aSegments.push_back(anIt.Value());
  std::sort(aSegments.begin(), aSegments.end(),
            [](const JtData_Model::SegmentInfo& theA, const JtData_Model::SegmentInfo& theB) {
              return theA.Offset < theB.Offset;
            });
  const quorvane::handle<JtData_Model> aCopy = new JtData_Model(*theModel);
  for (const JtData_Model::SegmentInfo& aSegment : aSegments)
  {
    GuidReader aReader;
    const bool isRead = aCopy->ReadSegment(aSegment.Offset, aReader, nullptr, nullptr);
    theStream << "segment " << aSegment.Offset << " " << aSegment.Length << " type " << (aSegment.Attributes >> 24)
              << " " << compressionName(aReader.Compression()) << " first " << (isRead ? aReader.Guid : "?") << "\n";
  }
  const JtData_Model::LSGFacts& aFacts = theModel->Facts();
  int anElements = 0, anAtoms = 0;
  for (const auto& aKind : aFacts.Elements)
    anElements += aKind.second;
  for (const auto& aKind : aFacts.Atoms)
    anAtoms += aKind.second;
  theStream << "elements " << anElements << "\n";
  for (const auto& aKind : aFacts.Elements)
    theStream << "element " << aKind.first << " " << aKind.second << "\n";
  theStream << "atoms " << anAtoms << "\n";
  for (const auto& aKind : aFacts.Atoms)
    theStream << "atom " << aKind.first << " " << aKind.second << "\n";
  theStream << "table " << aFacts.TableEntries << " pairs " << aFacts.TablePairs << " unresolved "
            << aFacts.UnresolvedPairs << "\n";

  std::set<const JtData_Object*> aSeen;
  std::vector<quorvane::handle<JtProperty_LateLoaded>> aLateLoads;
  collectLateLoads(theRoot, aSeen, aLateLoads);
  std::set<unsigned long long> aLoaded;
  int aFound = 0;
  for (const quorvane::handle<JtProperty_LateLoaded>& aLate : aLateLoads)
    aFound += aLate->Model().IsNull() ? 0 : 1;
  theStream << "late " << aLateLoads.size() << " found " << aFound << "\n";
  std::vector<std::pair<unsigned long long, std::string>> aLods, anOthers;
  for (const quorvane::handle<JtProperty_LateLoaded>& aLate : aLateLoads)
  {
    if (aLate->Model().IsNull() || !aLoaded.insert(aLate->Segment().Offset).second || !aLate->Load(nullptr, nullptr, nullptr))
      continue;
    const JtData_Object* aPayload = aLate->Payload().get();
    const unsigned long long anOffset = aLate->Segment().Offset;
    if (const JtElement_MetaData_PMIManager* aPMI = dynamic_cast<const JtElement_MetaData_PMIManager*>(aPayload))
      anOthers.emplace_back(anOffset, "pmi " + std::to_string(anOffset) + " version "
                                        + std::to_string(aPMI->PMIVersion()) + " entities "
                                        + std::to_string(entityCount(*aPMI)));
    else if (const JtElement_Shape_PrimitiveSet* aSet = dynamic_cast<const JtElement_Shape_PrimitiveSet*>(aPayload))
    {
      std::string aKinds;
      for (int aKind : aSet->PrimitiveTypes())
        aKinds += (aKinds.empty() ? "" : ",") + std::to_string(aKind);
      anOthers.emplace_back(anOffset, "primitives " + std::to_string(anOffset) + " kinds "
                                        + (aKinds.empty() ? std::string("-") : aKinds));
    }
    else if (const JtElement_XTBRep* aBRep = dynamic_cast<const JtElement_XTBRep*>(aPayload))
      anOthers.emplace_back(anOffset, "xtbrep " + std::to_string(anOffset) + " version "
                                        + std::to_string(aBRep->Versions()[0]) + "." + std::to_string(aBRep->Versions()[1])
                                        + "." + std::to_string(aBRep->Versions()[2]));
    const JtElement_ShapeLOD_Vertex* aLod = dynamic_cast<const JtElement_ShapeLOD_Vertex*>(aPayload);
    if (aLod == nullptr)
      continue;
    aLods.emplace_back(aLate->Segment().Offset,
                       "triangles " + std::to_string(aLod->Indices().Count() / 3) + " coords "
                         + std::to_string(aLod->Coords().Count()) + " normals "
                         + std::to_string(aLod->Normals().Count()));
  }
  // The JT 8 elements, whose strips an independent reading can count.
  std::sort(aLods.begin(), aLods.end());
  for (const auto& aLod : aLods)
    if (theModel->MajorVersion() == 8)
      theStream << "lod " << aLod.first << " " << aLod.second << "\n";
  // PMI, primitive sets and XT B-reps, whose fields an independent reading
  // walks in every version.
  std::sort(anOthers.begin(), anOthers.end());
  for (const auto& anOther : anOthers)
    theStream << anOther.second << "\n";
}
