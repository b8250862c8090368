#include <Standard_Failure.hxx>
#include <Standard_OutOfRange.hxx>
#include <Standard_TypeMismatch.hxx>

#include <gtest/gtest.h>

#include <thread>
#include <unordered_set>
#include <vector>

namespace
{
  class Animal : public Standard_Transient
  {
    QRV_DEFINE_RTTI(Animal, Standard_Transient)
  public:
    explicit Animal(int* theCounter = nullptr) : myCounter(theCounter) {}
    ~Animal() override { if (myCounter != nullptr) ++*myCounter; }
  private:
    int* myCounter;
  };

  class Dog : public Animal
  {
    QRV_DEFINE_RTTI(Dog, Animal)
  public:
    using Animal::Animal;
  };
}

TEST(StandardHandle, LifetimeAndCounting)
{
  int aDeleted = 0;
  {
    quorvane::handle<Animal> aFirst = new Animal(&aDeleted);
    EXPECT_EQ(aFirst->GetRefCount(), 1);
    quorvane::handle<Animal> aSecond = aFirst;
    EXPECT_EQ(aFirst->GetRefCount(), 2);
    quorvane::handle<Animal> aMoved = std::move(aSecond);
    EXPECT_TRUE(aSecond.IsNull());
    EXPECT_EQ(aFirst->GetRefCount(), 2);
    aFirst.Nullify();
    EXPECT_EQ(aDeleted, 0);
  }
  EXPECT_EQ(aDeleted, 1);
}

TEST(StandardHandle, CountIsThreadSafe)
{
  int aDeleted = 0;
  quorvane::handle<Animal> anAnimal = new Animal(&aDeleted);
  std::vector<std::thread> aThreads;
  for (int i = 0; i < 4; ++i)
  {
    aThreads.emplace_back([anAnimal]() {
      for (int j = 0; j < 100000; ++j)
      {
        quorvane::handle<Animal> aCopy = anAnimal;
        (void)aCopy;
      }
    });
  }
  for (std::thread& aThread : aThreads)
    aThread.join();
  EXPECT_EQ(anAnimal->GetRefCount(), 1);
  anAnimal.Nullify();
  EXPECT_EQ(aDeleted, 1);
}

TEST(StandardHandle, DownCastComparisonAndHash)
{
  quorvane::handle<Dog> aDog = new Dog();
  quorvane::handle<Animal> anAnimal = aDog;
  quorvane::handle<Standard_Transient> aTransient = anAnimal;
  EXPECT_EQ(quorvane::handle<Dog>::DownCast(aTransient), aDog);
  EXPECT_TRUE(quorvane::handle<Dog>::DownCast(quorvane::handle<Animal>(new Animal())).IsNull());
  EXPECT_TRUE(quorvane::handle<Dog>::DownCast(quorvane::handle<Animal>()).IsNull());
  EXPECT_TRUE(anAnimal == aDog);
  EXPECT_TRUE(aDog == aTransient.get());
  EXPECT_FALSE(aDog.IsNull());
  EXPECT_TRUE(quorvane::handle<Dog>() == nullptr);

  std::unordered_set<quorvane::handle<Animal>> aSet;
  aSet.insert(aDog);
  aSet.insert(anAnimal);
  EXPECT_EQ(aSet.size(), 1u);
  for (int anUpper : {1, 2, 97})
  {
    const int aCode = HashCode(anAnimal, anUpper);
    EXPECT_GE(aCode, 1);
    EXPECT_LE(aCode, anUpper);
    EXPECT_EQ(aCode, HashCode(aDog, anUpper));
  }
}

TEST(StandardType, RunTimeTypes)
{
  quorvane::handle<Animal> aDog = new Dog();
  EXPECT_STREQ(aDog->DynamicType()->Name(), "Dog");
  EXPECT_EQ(aDog->DynamicType()->Parent(), QRV_TYPE(Animal));
  EXPECT_TRUE(aDog->IsKind(QRV_TYPE(Animal)));
  EXPECT_TRUE(aDog->IsKind(QRV_TYPE(Standard_Transient)));
  EXPECT_TRUE(aDog->IsKind("Animal"));
  EXPECT_FALSE(aDog->IsKind("Standard_Failure"));
  EXPECT_TRUE(aDog->IsInstance(QRV_TYPE(Dog)));
  EXPECT_FALSE(aDog->IsInstance(QRV_TYPE(Animal)));
  EXPECT_EQ(Dog::get_type_descriptor(), Standard_Type::Instance<Dog>());
  EXPECT_EQ(Dog::get_type_descriptor()->Size(), sizeof(Dog));
}

TEST(StandardFailure, HierarchyAndMessages)
{
  try
  {
    throw Standard_OutOfRange("NCollection_Array1::Value");
  }
  catch (const Standard_DomainError& theError)
  {
    EXPECT_STREQ(theError.GetMessageString(), "NCollection_Array1::Value");
    EXPECT_STREQ(theError.DynamicType()->Name(), "Standard_OutOfRange");
    std::ostringstream aStream;
    aStream << theError;
    EXPECT_EQ(aStream.str(), "Standard_OutOfRange: NCollection_Array1::Value");
  }
  // Throw() keeps the dynamic type when rethrown through a base reference.
  const Standard_Failure& aBase = Standard_TypeMismatch("TopoDS::Face");
  EXPECT_THROW(aBase.Throw(), Standard_TypeMismatch);
  EXPECT_THROW(QRV_RAISE_IF(Standard_OutOfRange, true, "x"), Standard_OutOfRange);
  EXPECT_NO_THROW(QRV_RAISE_IF(Standard_OutOfRange, false, "x"));
}
