#ifndef IGESWrite_TestTools_HeaderFile
#define IGESWrite_TestTools_HeaderFile

#include "IGESData_TestTools.hxx"

#include <IGESControl_Controller.hxx>
#include <Interface_Static.hxx>
#include <gp_Pnt.hxx>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

//! Decoding of written IGES entities, independent of the translator: the
//! B-spline entities are evaluated here by the Cox-de Boor recursion from
//! their parameters as the file holds them.
namespace IGESWrite_TestTools
{
  using Model = quorvane::handle<IGESData_IGESModel>;
  using Entity = quorvane::handle<IGESData_IGESEntity>;

  inline double real(const Entity& theEntity, const int theNum)
  {
    double aValue = std::nan("");
    EXPECT_TRUE(theEntity->RealParam(theNum, aValue)) << "type " << theEntity->TypeNumber() << " parameter " << theNum;
    return aValue;
  }

  inline int integer(const Entity& theEntity, const int theNum)
  {
    int aValue = -1;
    EXPECT_TRUE(theEntity->IntegerParam(theNum, aValue)) << "type " << theEntity->TypeNumber() << " parameter " << theNum;
    return aValue;
  }

  inline std::vector<Entity> entitiesOfType(const Model& theModel, const int theType, const int theForm = -1)
  {
    std::vector<Entity> aList;
    for (int i = 1; i <= theModel->NbEntities(); ++i)
    {
      const Entity anEntity = theModel->Entity(i);
      if (anEntity->TypeNumber() == theType && (theForm < 0 || anEntity->FormNumber() == theForm))
        aList.push_back(anEntity);
    }
    return aList;
  }

  //! A basis function N(i, p) of theKnots at theT (half-open spans, the last
  //! one closed).
  inline double basis(const std::vector<double>& theKnots, const int i, const int p, const double theT)
  {
    if (p == 0)
    {
      const double aLast = theKnots.back();
      if (theT == aLast)
        return theKnots[size_t(i)] < aLast && theKnots[size_t(i) + 1] == aLast ? 1.0 : 0.0;
      return theKnots[size_t(i)] <= theT && theT < theKnots[size_t(i) + 1] ? 1.0 : 0.0;
    }
    double aValue = 0.0;
    const double aLeft = theKnots[size_t(i + p)] - theKnots[size_t(i)];
    const double aRight = theKnots[size_t(i + p + 1)] - theKnots[size_t(i + 1)];
    if (aLeft > 0.0)
      aValue += (theT - theKnots[size_t(i)]) / aLeft * basis(theKnots, i, p - 1, theT);
    if (aRight > 0.0)
      aValue += (theKnots[size_t(i + p + 1)] - theT) / aRight * basis(theKnots, i + 1, p - 1, theT);
    return aValue;
  }

  //! A rational B-spline curve entity (126).
  struct Curve126
  {
    int Degree = 0;
    std::vector<double> Knots, Weights;
    std::vector<gp_XYZ> Poles;
    double First = 0.0, Last = 0.0;

    explicit Curve126(const Entity& theEntity)
    {
      const int K = integer(theEntity, 1);
      Degree = integer(theEntity, 2);
      int aNum = 7;
      for (int i = 0; i < K + Degree + 2; ++i)
        Knots.push_back(real(theEntity, aNum++));
      for (int i = 0; i <= K; ++i)
        Weights.push_back(real(theEntity, aNum++));
      for (int i = 0; i <= K; ++i, aNum += 3)
        Poles.emplace_back(real(theEntity, aNum), real(theEntity, aNum + 1), real(theEntity, aNum + 2));
      First = real(theEntity, aNum);
      Last = real(theEntity, aNum + 1);
    }

    gp_XYZ Value(const double theT) const
    {
      gp_XYZ aSum;
      double aWeight = 0.0;
      for (size_t i = 0; i < Poles.size(); ++i)
      {
        const double aB = basis(Knots, int(i), Degree, theT) * Weights[i];
        aSum += Poles[i] * aB;
        aWeight += aB;
      }
      return aSum / aWeight;
    }
  };

  //! A rational B-spline surface entity (128).
  struct Surface128
  {
    int NbU = 0, NbV = 0, DegreeU = 0, DegreeV = 0;
    std::vector<double> UKnots, VKnots, Weights;
    std::vector<gp_XYZ> Poles;
    double U1 = 0.0, U2 = 0.0, V1 = 0.0, V2 = 0.0;

    explicit Surface128(const Entity& theEntity)
    {
      NbU = integer(theEntity, 1) + 1;
      NbV = integer(theEntity, 2) + 1;
      DegreeU = integer(theEntity, 3);
      DegreeV = integer(theEntity, 4);
      int aNum = 10;
      for (int i = 0; i < NbU + DegreeU + 1; ++i)
        UKnots.push_back(real(theEntity, aNum++));
      for (int i = 0; i < NbV + DegreeV + 1; ++i)
        VKnots.push_back(real(theEntity, aNum++));
      for (int i = 0; i < NbU * NbV; ++i)
        Weights.push_back(real(theEntity, aNum++));
      for (int i = 0; i < NbU * NbV; ++i, aNum += 3)
        Poles.emplace_back(real(theEntity, aNum), real(theEntity, aNum + 1), real(theEntity, aNum + 2));
      U1 = real(theEntity, aNum);
      U2 = real(theEntity, aNum + 1);
      V1 = real(theEntity, aNum + 2);
      V2 = real(theEntity, aNum + 3);
    }

    gp_XYZ Value(const double theU, const double theV) const
    {
      gp_XYZ aSum;
      double aWeight = 0.0;
      for (int j = 0; j < NbV; ++j)
      {
        const double aBv = basis(VKnots, j, DegreeV, theV);
        if (aBv == 0.0)
          continue;
        for (int i = 0; i < NbU; ++i)
        {
          const double aB = basis(UKnots, i, DegreeU, theU) * aBv * Weights[size_t(j * NbU + i)];
          aSum += Poles[size_t(j * NbU + i)] * aB;
          aWeight += aB;
        }
      }
      return aSum / aWeight;
    }
  };

  //! The point of a curve entity (110, 100 with its matrix, 126) at the
  //! fraction theF of its range; for a 100 the fraction runs along the arc.
  inline gp_XYZ curvePoint(const Model& theModel, const Entity& theCurve, const double theF)
  {
    switch (theCurve->TypeNumber())
    {
      case 110:
      {
        const gp_XYZ aStart(real(theCurve, 1), real(theCurve, 2), real(theCurve, 3));
        const gp_XYZ anEnd(real(theCurve, 4), real(theCurve, 5), real(theCurve, 6));
        return aStart * (1.0 - theF) + anEnd * theF;
      }
      case 100:
      {
        const double aZ = real(theCurve, 1), aCx = real(theCurve, 2), aCy = real(theCurve, 3);
        const double aA = std::atan2(real(theCurve, 5) - aCy, real(theCurve, 4) - aCx);
        double aB = std::atan2(real(theCurve, 7) - aCy, real(theCurve, 6) - aCx);
        while (aB <= aA + 1e-12)
          aB += 2.0 * M_PI;
        const double aR = std::hypot(real(theCurve, 4) - aCx, real(theCurve, 5) - aCy);
        const double aT = aA + (aB - aA) * theF;
        gp_XYZ aPoint(aCx + aR * std::cos(aT), aCy + aR * std::sin(aT), aZ);
        if (theCurve->Transformation() != 0)
        {
          const Entity aMatrix = theModel->EntityByDirNumber(theCurve->Transformation());
          EXPECT_EQ(124, aMatrix->TypeNumber());
          gp_XYZ aMoved;
          for (int aRow = 0; aRow < 3; ++aRow)
            aMoved.SetCoord(aRow + 1, real(aMatrix, 4 * aRow + 1) * aPoint.X() + real(aMatrix, 4 * aRow + 2) * aPoint.Y()
                                        + real(aMatrix, 4 * aRow + 3) * aPoint.Z() + real(aMatrix, 4 * aRow + 4));
          aPoint = aMoved;
        }
        return aPoint;
      }
      case 126:
      {
        const Curve126 aCurve(theCurve);
        return aCurve.Value(aCurve.First + (aCurve.Last - aCurve.First) * theF);
      }
      default:
        ADD_FAILURE() << "no curve: type " << theCurve->TypeNumber();
        return gp_XYZ();
    }
  }

  //! The members of a composite curve (102) or a group (402), or the entity itself.
  inline std::vector<Entity> members(const Model& theModel, const Entity& theEntity, const int theFirst = 1)
  {
    std::vector<Entity> aList;
    if (theEntity->TypeNumber() != 102 && theEntity->TypeNumber() != 402)
      return { theEntity };
    for (int i = 1; i <= integer(theEntity, theFirst); ++i)
      aList.push_back(theModel->EntityByDirNumber(integer(theEntity, theFirst + i)));
    return aList;
  }

  //! Expects the curves to join end to start, the last back to the first.
  inline void expectClosedChain(const Model& theModel, const std::vector<Entity>& theCurves, const double theTol)
  {
    for (size_t i = 0; i < theCurves.size(); ++i)
    {
      const gp_XYZ anEnd = curvePoint(theModel, theCurves[i], 1.0);
      const gp_XYZ aNext = curvePoint(theModel, theCurves[(i + 1) % theCurves.size()], 0.0);
      EXPECT_LT((anEnd - aNext).Modulus(), theTol) << "curve " << i << " of " << theCurves.size();
    }
  }

  //! The smallest distance from thePoint to theCurve, sampled densely.
  inline double distanceToCurve(const Model& theModel, const Entity& theCurve, const gp_XYZ& thePoint)
  {
    double aBest = 1e300;
    if (theCurve->TypeNumber() == 126)
    {
      // The same samples as curvePoint() takes, the entity decoded once.
      const Curve126 aCurve(theCurve);
      for (int i = 0; i <= 2000; ++i)
        aBest = std::min(aBest, (aCurve.Value(aCurve.First + (aCurve.Last - aCurve.First) * (i / 2000.0)) - thePoint).Modulus());
      return aBest;
    }
    for (int i = 0; i <= 2000; ++i)
      aBest = std::min(aBest, (curvePoint(theModel, theCurve, i / 2000.0) - thePoint).Modulus());
    return aBest;
  }

  //! The IGES parameters a test changes, restored afterwards.
  class WriteParams : public ::testing::Test
  {
  protected:
    void SetUp() override
    {
      IGESControl_Controller::Init();
      for (const char* aName : THE_NAMES)
        mySaved.emplace_back(Interface_Static::CVal(aName));
      Interface_Static::SetCVal("xstep.quorvane.unit", "MM");
      Interface_Static::SetIVal("write.iges.unit", 2);
      Interface_Static::SetIVal("write.surfacecurve.mode", 1);
    }
    void TearDown() override
    {
      for (size_t anIndex = 0; anIndex < mySaved.size(); ++anIndex)
        Interface_Static::SetCVal(THE_NAMES[anIndex], mySaved[anIndex].c_str());
    }
    static constexpr const char* THE_NAMES[] = { "xstep.quorvane.unit", "write.iges.unit", "write.iges.brep.mode",
                                                 "write.surfacecurve.mode", "write.precision.mode",
                                                 "write.precision.val" };
    std::vector<std::string> mySaved;
  };

  using IGESData_TestTools::TempFile;

  //! Reads back a written file after the structure judge has passed it.
  inline Model judgeAndRead(const std::string& thePath)
  {
    EXPECT_EQ(0, IGESData_TestTools::JudgeStructure(thePath)) << thePath;
    const Model aModel = new IGESData_IGESModel();
    EXPECT_TRUE(IGESData_IGESReader::ReadFile(thePath.c_str(), aModel)) << IGESData_TestTools::FailsOf(aModel);
    return aModel;
  }
}

#endif
