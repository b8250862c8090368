// Primitive sets as exact solids: cylinders, cones and spheres; equal
// primitives share one solid placed by a location.
#include "JTCAFControl_Reader.h"

#include <BRepPrimAPI_MakeCone.hxx>
#include <BRepPrimAPI_MakeCylinder.hxx>
#include <BRepPrimAPI_MakeSphere.hxx>
#include <BRep_Builder.hxx>
#include <Message.hxx>
#include <Message_Messenger.hxx>
#include <Standard_Failure.hxx>
#include <TopoDS_Compound.hxx>
#include <TopoDS_Iterator.hxx>
#include <XCAFDoc_VisMaterial.hxx>

#include <cmath>

namespace
{
  void skipped(const char* theKind, const TCollection_AsciiString& theName)
  {
    Message::DefaultMessenger()->Send(TCollection_AsciiString(theKind) + " '" + theName + "' is skipped.",
                                      Message_Warning);
  }

  //! The maker's shape, or null when it refuses its input.
  template <class MakerT>
  TopoDS_Shape build(MakerT&& theMake)
  {
    try
    {
      auto aMaker = theMake();
      aMaker.Build();
      return aMaker.IsDone() ? aMaker.Shape() : TopoDS_Shape();
    }
    catch (const Standard_Failure&)
    {
      return TopoDS_Shape();
    }
  }

  //! Sizes a maker could take: finite, a length along the axis and a
  //! positive larger radius (a negative smaller one cuts a cone at its apex).
  bool isBuildable(double theHeight, float theR1, float theR2)
  {
    return std::isfinite(theHeight) && theHeight > 0.0 && std::isfinite(theR1) && std::isfinite(theR2)
        && std::max(theR1, theR2) > 0.0f;
  }

  bool isBuildable(float theRadius) { return std::isfinite(theRadius) && theRadius > 0.0f; }
}

TopoDS_Shape JTCAFControl_Reader::buildCylinder(const CylinderCfg& theCfg, const gp_Ax3& theAxes)
{
  if (!isBuildable(theCfg.Height, theCfg.R1, theCfg.R2))
    return TopoDS_Shape();
  gp_Ax2 anAxes(theAxes.Location(), theAxes.Direction());
  const double aHeight = theCfg.Height;
  double aR1 = theCfg.R1, aR2 = theCfg.R2;
  if (std::abs(aR1 - aR2) <= 1e-7)
    return build([&]() { return BRepPrimAPI_MakeCylinder(anAxes, aR1, aHeight); });
  if (aR1 < aR2)
  {
    // The larger radius goes to the origin.
    anAxes = gp_Ax2(theAxes.Location().Translated(gp_Vec(theAxes.Direction()) * aHeight), theAxes.Direction().Reversed());
    std::swap(aR1, aR2);
  }
  if (aR2 < 0.0)
  {
    const double aCut = aHeight * aR1 / (aR1 - aR2);
    return build([&]() { return BRepPrimAPI_MakeCone(anAxes, aR1, 0.0, aCut); });
  }
  return build([&]() { return BRepPrimAPI_MakeCone(anAxes, aR1, aR2, aHeight); });
}

bool JTCAFControl_Reader::makeCylinder(TopoDS_Shape& theShape, const CylinderCfg& theCfg, const gp_Ax3& theAxes, bool)
{
  theShape = buildCylinder(theCfg, theAxes);
  return !theShape.IsNull();
}

bool JTCAFControl_Reader::makeSphere(TopoDS_Shape& theShape, float theRadius, const gp_Pnt& theCentre, bool)
{
  theShape = isBuildable(theRadius) ? build([&]() { return BRepPrimAPI_MakeSphere(theCentre, theRadius); })
                                    : TopoDS_Shape();
  return !theShape.IsNull();
}

bool JTCAFControl_Reader::parseShapeSet(TopoDS_Shape& theShape, const quorvane::handle<JtNode_Shape_PrimitiveSet>& theNode)
{
  if (theNode.IsNull() || theNode->LateLoads() == nullptr || theNode->LateLoads()->empty())
    return false;
  const TCollection_AsciiString aFullName = getNodeFullName(theNode);
  BRep_Builder aBuilder;
  TopoDS_Compound aComp;
  aBuilder.MakeCompound(aComp);

  const quorvane::handle<JtProperty_LateLoaded>& aLate = theNode->LateLoads()->front();
  if (!aLate.IsNull() && aLate->Payload().IsNull())
    aLate->Load(quorvane::handle<NCollection_BaseAllocator>(), quorvane::handle<Message_ProgressIndicator>(),
                &mySharedStream);
  const quorvane::handle<JtElement_Shape_PrimitiveSet> aSet =
    aLate.IsNull() ? quorvane::handle<JtElement_Shape_PrimitiveSet>()
                   : quorvane::handle<JtElement_Shape_PrimitiveSet>::DownCast(aLate->Payload());
  if (aSet.IsNull())
  {
    Message::DefaultMessenger()->Send(myErrorPrefix + "Incorrect first representation in Primitive Set node '"
                                        + aFullName + "'.",
                                      Message_Warning);
    return true;
  }

  const gp_Ax3 aDefaultAxes;
  int aNbAdded = 0;
  // A primitive made as it stands is placed already; an empty shape of a
  // made one went into the node's common shape (endPrimitives).
  const auto add = [&](bool theIsMade, const TopoDS_Shape& theSolid, const char* theInvalid) {
    if (!theIsMade || (myToDeduplicatePrims && theSolid.IsNull()))
      skipped(theInvalid, aFullName);
    else if (!theSolid.IsNull())
    {
      aBuilder.Add(aComp, theSolid);
      ++aNbAdded;
    }
  };
  const JtData_Array<int, int>& aTypes = aSet->PrimitiveTypes();
  const bool isToCollect = !myToDeduplicatePrims;
  beginPrimitives(getNodeShortName(theNode), aTypes.Count());
  for (int aPrim = 0; aPrim < aTypes.Count(); ++aPrim)
  {
    TopoDS_Shape aShape;
    switch (aTypes[aPrim])
    {
      case 0: skipped("Box primitive", aFullName); break;
      case 2: skipped("Pyramid primitive", aFullName); break;
      case 4: skipped("Tri-prism primitive", aFullName); break;
      case 1:
      {
        const auto& aBase = aSet->Params1(aPrim);
        const auto& anAxis = aSet->Params2(aPrim);
        const auto& aRadii = aSet->Params3(aPrim);
        CylinderCfg aCfg;
        aCfg.Height = std::sqrt(double(anAxis[0]) * anAxis[0] + double(anAxis[1]) * anAxis[1]
                                + double(anAxis[2]) * anAxis[2]);
        aCfg.R1 = aRadii[0];
        aCfg.R2 = aRadii[1];
        // A zero or non-finite axis gives no direction to place the solid on.
        if (!isBuildable(aCfg.Height, aCfg.R1, aCfg.R2)
            || !(std::isfinite(aBase[0]) && std::isfinite(aBase[1]) && std::isfinite(aBase[2])))
        {
          add(false, aShape, "Invalid cylinder");
          break;
        }
        const gp_Ax3 anAxes(gp_Pnt(aBase[0], aBase[1], aBase[2]),
                            gp_Dir(anAxis[0] / aCfg.Height, anAxis[1] / aCfg.Height, anAxis[2] / aCfg.Height));
        if (!myToDeduplicatePrims)
        {
          add(makeCylinder(aShape, aCfg, anAxes, isToCollect), aShape, "Invalid cylinder");
          break;
        }
        if (!myCylinderMap.IsBound(aCfg))
        {
          makeCylinder(aShape, aCfg, aDefaultAxes, false);
          myCylinderMap.Bind(aCfg, aShape);
        }
        aShape = myCylinderMap.Find(aCfg);
        gp_Trsf aPlace;
        aPlace.SetTransformation(anAxes, aDefaultAxes);
        if (!aShape.IsNull() && aPlace.Form() != gp_Identity)
          aShape.Location(TopLoc_Location(aPlace));
        add(true, aShape, "Invalid cylinder");
        break;
      }
      case 3:
      {
        const auto& aCentre = aSet->Params1(aPrim);
        const float aRadius = aSet->Params2(aPrim)[0];
        const gp_Pnt aPoint(aCentre[0], aCentre[1], aCentre[2]);
        if (!isBuildable(aRadius) || !(std::isfinite(aPoint.X()) && std::isfinite(aPoint.Y()) && std::isfinite(aPoint.Z())))
        {
          add(false, aShape, "Invalid sphere");
          break;
        }
        if (!myToDeduplicatePrims)
        {
          add(makeSphere(aShape, aRadius, aPoint, isToCollect), aShape, "Invalid sphere");
          break;
        }
        if (!mySphereMap.IsBound(aRadius))
        {
          makeSphere(aShape, aRadius, gp::Origin(), false);
          mySphereMap.Bind(aRadius, aShape);
        }
        aShape = mySphereMap.Find(aRadius);
        if (!aShape.IsNull())
        {
          gp_Trsf aMove;
          aMove.SetTranslation(gp_Vec(aPoint.XYZ()));
          if (aMove.Form() != gp_Identity)
            aShape.Location(TopLoc_Location(aMove));
        }
        add(true, aShape, "Invalid sphere");
        break;
      }
      default: break;
    }
  }
  aLate->SetPayload(quorvane::handle<JtData_Object>());
  const TopoDS_Shape aCommon = endPrimitives();
  if (!aCommon.IsNull())
  {
    aBuilder.Add(aComp, aCommon);
    ++aNbAdded;
  }

  if (aNbAdded == 0)
    return true;
  if (aNbAdded == 1)
    theShape = TopoDS_Iterator(aComp, Standard_True, Standard_True).Value();
  else
    theShape = aComp;
  bindOwnMaterial(theShape, theNode, getNodeMaterial(theNode));
  return true;
}
