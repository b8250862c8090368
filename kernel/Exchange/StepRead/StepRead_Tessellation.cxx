#include <StepRead_Tessellation.hxx>

#include <StepRead_Fields.pxx>

#include <BRep_Builder.hxx>
#include <Poly_Triangulation.hxx>
#include <Standard_Failure.hxx>
#include <Poly_Polygon3D.hxx>
#include <TopoDS_Compound.hxx>
#include <TopoDS_Edge.hxx>
#include <TopoDS_Face.hxx>
#include <TopoDS_Shell.hxx>
#include <TopoDS_Solid.hxx>

#include <gp.hxx>

#include <array>
#include <string>
#include <unordered_map>

namespace
{
  using namespace StepRead_Fields;
  using EntityRef = quorvane::handle<StepData_Entity>;
  using Triangle = std::array<int, 3>;

  std::string typeOf(const EntityRef& theEntity)
  {
    return theEntity.IsNull() ? std::string("nothing") : std::string(theEntity->Type().ToCString());
  }

  // Reads tessellated items of one call; a coordinate list shared by the
  // faces of a shell is read once.
  class Reader
  {
  public:
    explicit Reader(StepRead_Context& theContext) : myContext(theContext) {}

    TopoDS_Shape Shape(const EntityRef& theItem)
    {
      if (theItem.IsNull())
        return TopoDS_Shape();
      try
      {
        return shape(theItem);
      }
      catch (const Standard_Failure& theFailure)
      {
        myContext.AddFail(theItem, (std::string("Tessellation not built: ") + theFailure.GetMessageString()).c_str());
        return TopoDS_Shape();
      }
    }

  private:
    TopoDS_Shape shape(const EntityRef& theItem);
    TopoDS_Shape face(const EntityRef& theEntity);
    TopoDS_Shape curves(const EntityRef& theEntity);
    const std::vector<gp_Pnt>* coordinates(const EntityRef& theEntity);
    bool fail(const EntityRef& theEntity, const std::string& theMessage)
    {
      myContext.AddFail(theEntity, theMessage.c_str());
      return false;
    }

  private:
    StepRead_Context& myContext;
    std::unordered_map<const Standard_Transient*, std::vector<gp_Pnt>> myCoordinates;
  };
} // namespace

const std::vector<gp_Pnt>* Reader::coordinates(const EntityRef& theEntity)
{
  const auto aFound = myCoordinates.find(theEntity.get());
  if (aFound != myCoordinates.end())
    return &aFound->second;
  // COORDINATES_LIST(name, npoints, position_coords)
  const Part* aPart = FindPart(theEntity, "COORDINATES_LIST");
  if (aPart == nullptr)
    return fail(theEntity, "Not a coordinates list: " + typeOf(theEntity)), nullptr;
  const StepData_Field* aList = Field(aPart, theEntity->IsComplex() ? 2 : 3);
  int aCount = 0;
  if (!IsList(aList) || !Integer(Field(aPart, theEntity->IsComplex() ? 1 : 2), aCount) || aCount != aList->NbItems())
    return fail(theEntity, "Coordinates list whose count differs from its points"), nullptr;
  std::vector<gp_Pnt> aPoints;
  aPoints.reserve(static_cast<size_t>(aList->NbItems()));
  const double aFactor = myContext.LengthFactor();
  std::vector<double> aXYZ;
  for (int i = 1; i <= aList->NbItems(); ++i)
  {
    if (!Reals(&aList->Item(i), aXYZ) || aXYZ.size() != 3)
      return fail(theEntity, "Coordinates list with a point of other than 3 finite coordinates"), nullptr;
    aPoints.emplace_back(aXYZ[0] * aFactor, aXYZ[1] * aFactor, aXYZ[2] * aFactor);
  }
  return &myCoordinates.emplace(theEntity.get(), std::move(aPoints)).first->second;
}

TopoDS_Shape Reader::curves(const EntityRef& theEntity)
{
  // TESSELLATED_CURVE_SET (name, coordinates, line_strips)
  const Part* aPart = FindPart(theEntity, "TESSELLATED_CURVE_SET");
  const size_t aField = theEntity->IsComplex() ? 1 : 2;
  const std::vector<gp_Pnt>* aPoints = coordinates(Ref(Field(aPart, aField)));
  if (aPoints == nullptr)
    return fail(theEntity, "Tessellated curve set without valid coordinates"), TopoDS_Shape();
  const StepData_Field* aStrips = Field(aPart, aField + 1);
  if (!IsList(aStrips))
    return fail(theEntity, "Tessellated curve set without its line strips"), TopoDS_Shape();
  BRep_Builder aBuilder;
  TopoDS_Compound aCompound;
  aBuilder.MakeCompound(aCompound);
  std::vector<int> aStrip;
  for (int i = 1; i <= aStrips->NbItems(); ++i)
  {
    if (!Integers(&aStrips->Item(i), aStrip))
      return fail(theEntity, "Tessellated curve set with a strip that is no list of indices"), TopoDS_Shape();
    if (aStrip.size() < 2)
      continue;
    NCollection_Array1<gp_Pnt> aNodes(1, static_cast<int>(aStrip.size()));
    for (size_t k = 0; k < aStrip.size(); ++k)
    {
      if (aStrip[k] < 1 || static_cast<size_t>(aStrip[k]) > aPoints->size())
        return fail(theEntity, "Tessellated curve set indexing outside its points"), TopoDS_Shape();
      aNodes.SetValue(static_cast<int>(k + 1), (*aPoints)[static_cast<size_t>(aStrip[k] - 1)]);
    }
    TopoDS_Edge anEdge;
    aBuilder.MakeEdge(anEdge, new Poly_Polygon3D(aNodes));
    aBuilder.Add(aCompound, anEdge);
  }
  return aCompound;
}

TopoDS_Shape Reader::shape(const EntityRef& theItem)
{
  BRep_Builder aBuilder;
  if (theItem->IsKind("TESSELLATED_CURVE_SET"))
    return curves(theItem);
  if (theItem->IsKind("TESSELLATED_GEOMETRIC_SET"))
  {
    // TESSELLATED_GEOMETRIC_SET (name, children): curve sets and surface
    // sets, one level (a set inside a set is not read).
    const Part* aPart = theItem->FindPart("TESSELLATED_GEOMETRIC_SET");
    const StepData_Field* aChildren = Field(aPart, theItem->IsComplex() ? 1 : 2);
    if (!IsList(aChildren))
      return fail(theItem, "Tessellated geometric set without its children"), TopoDS_Shape();
    TopoDS_Compound aCompound;
    aBuilder.MakeCompound(aCompound);
    for (int i = 1; i <= aChildren->NbItems(); ++i)
    {
      const EntityRef aChild = Ref(&aChildren->Item(i));
      if (aChild.IsNull())
        continue;
      if (aChild->IsKind("TESSELLATED_GEOMETRIC_SET"))
      {
        fail(aChild, "Tessellated geometric set inside another: not read");
        continue;
      }
      const TopoDS_Shape aShape = aChild->IsKind("TESSELLATED_CURVE_SET") ? curves(aChild) : face(aChild);
      if (!aShape.IsNull())
        aBuilder.Add(aCompound, aShape);
    }
    return aCompound;
  }
  const bool isSolid = theItem->IsKind("TESSELLATED_SOLID");
  if (isSolid || theItem->IsKind("TESSELLATED_SHELL"))
  {
    // TESSELLATED_SOLID / TESSELLATED_SHELL (name, items, link)
    const Part* aPart = theItem->FindPart(isSolid ? "TESSELLATED_SOLID" : "TESSELLATED_SHELL");
    const StepData_Field* anItems = Field(aPart, theItem->IsComplex() ? 1 : 2);
    if (!IsList(anItems))
      return fail(theItem, "Tessellated shell without its items"), TopoDS_Shape();
    TopoDS_Shell aShell;
    aBuilder.MakeShell(aShell);
    int aNb = 0;
    for (int i = 1; i <= anItems->NbItems(); ++i)
    {
      const EntityRef anItem = Ref(&anItems->Item(i));
      if (anItem.IsNull())
        continue;
      const TopoDS_Shape aFace = face(anItem);
      if (!aFace.IsNull())
      {
        aBuilder.Add(aShell, aFace);
        ++aNb;
      }
    }
    if (aNb == 0)
      return fail(theItem, "Tessellated shell without any face built"), TopoDS_Shape();
    if (!isSolid)
      return aShell;
    aShell.Closed(Standard_True);
    TopoDS_Solid aSolid;
    aBuilder.MakeSolid(aSolid);
    aBuilder.Add(aSolid, aShell);
    return aSolid;
  }
  return face(theItem);
}

TopoDS_Shape Reader::face(const EntityRef& theEntity)
{
  // TRIANGULATED_FACE (name, coordinates, pnmax, normals, geometric_link,
  // pnindex, triangles); COMPLEX_TRIANGULATED_FACE ends with strips and
  // fans instead of triangles. The surface sets have no geometric_link.
  const char* aTypes[] = {"TRIANGULATED_FACE", "COMPLEX_TRIANGULATED_FACE", "TRIANGULATED_SURFACE_SET",
                          "COMPLEX_TRIANGULATED_SURFACE_SET"};
  const Part* aPart = nullptr;
  int aType = 0;
  for (; aType < 4 && aPart == nullptr; ++aType)
    aPart = theEntity->FindPart(aTypes[aType]);
  if (aPart == nullptr)
    return fail(theEntity, "Not a tessellated face: " + typeOf(theEntity)), TopoDS_Shape();
  --aType;
  const bool isComplex = aType == 1 || aType == 3;
  const bool hasLink = aType < 2;
  size_t aField = theEntity->IsComplex() ? 1 : 2;
  const std::vector<gp_Pnt>* aPoints = coordinates(Ref(Field(aPart, aField)));
  if (aPoints == nullptr)
    return fail(theEntity, "Tessellated face without valid coordinates"), TopoDS_Shape();
  int aPnMax = 0;
  if (!Integer(Field(aPart, aField + 1), aPnMax) || aPnMax < 1)
    return fail(theEntity, "Tessellated face without a positive point count"), TopoDS_Shape();
  const StepData_Field* aNormals = Field(aPart, aField + 2);
  aField += hasLink ? 4 : 3;
  std::vector<int> anIndex;
  if (!Integers(Field(aPart, aField), anIndex))
    return fail(theEntity, "Tessellated face without its point index"), TopoDS_Shape();
  // Without an index the face's points are the list's first ones.
  if (anIndex.empty())
  {
    if (aPnMax > static_cast<int>(aPoints->size()))
      return fail(theEntity, "Tessellated face with more points than its coordinates list"), TopoDS_Shape();
  }
  else if (static_cast<int>(anIndex.size()) != aPnMax)
    return fail(theEntity, "Tessellated face whose point index differs from its point count"), TopoDS_Shape();
  for (const int anI : anIndex)
    if (anI < 1 || anI > static_cast<int>(aPoints->size()))
      return fail(theEntity, "Tessellated face indexing a point outside its coordinates list"), TopoDS_Shape();

  std::vector<Triangle> aTriangles;
  const auto addTriangle = [&](const int a, const int b, const int c) {
    if (a != b && b != c && a != c)
      aTriangles.push_back({a, b, c});
  };
  const auto checkedLists = [&](const StepData_Field* theList, std::vector<std::vector<int>>& theLists) {
    if (!IsList(theList))
      return false;
    theLists.resize(static_cast<size_t>(theList->NbItems()));
    for (int i = 1; i <= theList->NbItems(); ++i)
    {
      if (!Integers(&theList->Item(i), theLists[static_cast<size_t>(i - 1)]))
        return false;
      for (const int anI : theLists[static_cast<size_t>(i - 1)])
        if (anI < 1 || anI > aPnMax)
          return false;
    }
    return true;
  };
  if (!isComplex)
  {
    std::vector<std::vector<int>> aLists;
    if (!checkedLists(Field(aPart, aField + 1), aLists))
      return fail(theEntity, "Tessellated face with a triangle indexing outside its points"), TopoDS_Shape();
    aTriangles.reserve(aLists.size());
    for (const std::vector<int>& aTriangle : aLists)
    {
      if (aTriangle.size() != 3)
        return fail(theEntity, "Tessellated face with a triangle of other than 3 points"), TopoDS_Shape();
      addTriangle(aTriangle[0], aTriangle[1], aTriangle[2]);
    }
  }
  else
  {
    std::vector<std::vector<int>> aStrips, aFans;
    if (!checkedLists(Field(aPart, aField + 1), aStrips) || !checkedLists(Field(aPart, aField + 2), aFans))
      return fail(theEntity, "Tessellated face with a strip or fan indexing outside its points"), TopoDS_Shape();
    // Every other triangle of a strip turns the other way round.
    for (const std::vector<int>& aStrip : aStrips)
      for (size_t k = 0; k + 2 < aStrip.size(); ++k)
      {
        if (k % 2 == 0)
          addTriangle(aStrip[k], aStrip[k + 1], aStrip[k + 2]);
        else
          addTriangle(aStrip[k + 1], aStrip[k], aStrip[k + 2]);
      }
    for (const std::vector<int>& aFan : aFans)
      for (size_t k = 1; k + 1 < aFan.size(); ++k)
        addTriangle(aFan[0], aFan[k], aFan[k + 1]);
  }
  if (aTriangles.empty())
    return fail(theEntity, "Tessellated face without any triangle"), TopoDS_Shape();

  // Normals: none, one for the whole face, or one per point.
  const int aNbNormals = NbItems(aNormals);
  if (aNbNormals != 0 && aNbNormals != 1 && aNbNormals != aPnMax)
    return fail(theEntity, "Tessellated face with a normal count other than 0, 1 or its point count"), TopoDS_Shape();
  std::vector<gp_Dir> aDirs;
  std::vector<double> aXYZ;
  for (int i = 1; i <= aNbNormals; ++i)
  {
    if (!Reals(&aNormals->Item(i), aXYZ) || aXYZ.size() != 3)
      return fail(theEntity, "Tessellated face with a normal of other than 3 finite values"), TopoDS_Shape();
    const gp_XYZ aNormal(aXYZ[0], aXYZ[1], aXYZ[2]);
    if (!(aNormal.Modulus() > gp::Resolution()))
      return fail(theEntity, "Tessellated face with a zero normal"), TopoDS_Shape();
    aDirs.emplace_back(aNormal);
  }

  quorvane::handle<Poly_Triangulation> aMesh =
      new Poly_Triangulation(aPnMax, static_cast<int>(aTriangles.size()), Standard_False, !aDirs.empty());
  for (int i = 1; i <= aPnMax; ++i)
  {
    aMesh->SetNode(i, (*aPoints)[static_cast<size_t>(anIndex.empty() ? i - 1 : anIndex[static_cast<size_t>(i - 1)] - 1)]);
    if (!aDirs.empty())
      aMesh->SetNormal(i, aDirs[aDirs.size() == 1 ? 0 : static_cast<size_t>(i - 1)]);
  }
  for (size_t i = 0; i < aTriangles.size(); ++i)
    aMesh->SetTriangle(static_cast<int>(i + 1), Poly_Triangle(aTriangles[i][0], aTriangles[i][1], aTriangles[i][2]));
  TopoDS_Face aFace;
  BRep_Builder().MakeFace(aFace, aMesh);
  return aFace;
}

TopoDS_Shape StepRead_Tessellation::Shape(const quorvane::handle<StepData_Entity>& theItem, StepRead_Context& theContext)
{
  Reader aReader(theContext);
  return aReader.Shape(theItem);
}
