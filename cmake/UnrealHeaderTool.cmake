# Reflection code generation: unreal_module(... REFLECTED) calls unreal_generate_reflection(Name Dir), which runs
# UnrealHeaderTool over the module's reflected headers before the module compiles.
#
# Usage note
# ----------
# A reflected header (any .h under Public/, Classes/ or Private/ with a line starting "UCLASS(" or "UENUM(") looks
# like this; "X.generated.h" must be its last include, and each UCLASS class needs GENERATED_BODY():
#
#     #pragma once
#     #include "CoreMinimal.h"
#     #include "Components/ActorComponent.h"
#     #include "MyComponent.generated.h"
#
#     UCLASS(ClassGroup=(Custom), meta=(BlueprintSpawnableComponent))
#     class MYMODULE_API UMyComponent : public UActorComponent
#     {
#         GENERATED_BODY()            // or GENERATED_UCLASS_BODY(), which declares UMyComponent(const FObjectInitializer&)
#     public:
#         UMyComponent();             // a default constructor, one taking const FObjectInitializer&, or none
#         UPROPERTY(EditAnywhere, BlueprintReadWrite) float Speed;
#         UFUNCTION(BlueprintPure) float GetSpeed() const;
#         UFUNCTION(BlueprintImplementableEvent) void ReceiveHit(float Damage);   // body is generated
#     };
#
# Keep each UCLASS(...) on one line. The tool knows only the specifiers of its table
# (Engine/Source/Programs/HeaderTool/Private/Specifiers.cpp) and the types bool (also uint8/uint32 b:1), float, int32,
# uint8, FName, FVector, FRotator, U/A class pointers, TSubclassOf<>, TArray<> of those, and UENUM enum classes with
# uint8 storage; parameters may also be T& (out) and const T&. Anything else stops the build with file:line and the
# name. A class referred to (base, pointer, TSubclassOf) must be a UCLASS of the module or of a module it depends on.
#
# The generated body provides Super, ThisClass, StaticClass(), StaticPackage() ("/Script/<Module>"), the constructor
# when the class declares none, the object system's constructor call, StaticConfigName() when Config= names a new
# one, and friendship for the reflection records (so protected and private members can be reflected). Native
# UFUNCTIONs get a thunk that UObject::ProcessEvent(FindFunction(Name), &Parms) calls; Parms is a struct of the
# parameters in order, then ReturnValue.
#
# Reading reflection in a test (after ProcessNewlyLoadedUObjects()):
#     UClass* Class = UMyComponent::StaticClass();
#     Class->GetName(), Class->GetOuter() (the package), Class->ClassFlags, Class->ClassConfigName
#     for (TFieldIterator<UProperty> It(Class, EFieldIteratorFlags::ExcludeSuper); It; ++It)
#         It->GetFName(), It->PropertyFlags & ~CPF_ComputedFlags (the emitted flags), It->GetOffset_ForInternal(),
#         Cast<UObjectProperty>(*It)->PropertyClass, Cast<UFloatProperty>(*It)->GetPropertyValue_InContainer(Object)
#     UFunction* Function = Class->FindFunctionByName(TEXT("GetSpeed")); Function->FunctionFlags, Function->ParmsSize,
#         TFieldIterator<UProperty>(Function) for its parameters (CPF_Parm/CPF_OutParm/CPF_ReturnParm, ReturnValue last)
# Class flags at run time also hold CLASS_Constructed and what the base passes on (CLASS_Inherit).
#
# Content classes (Blueprint classes) are registered with RegisterContentClass() from "UObject/ContentClasses.h".
#
# Outputs go to <build dir of the module>/Generated/<Module>/: X.generated.h and X.gen.cpp per reflected header,
# <Module>.init.gen.cpp (the package and the static registrations, in class-name order) and <Module>.uhtsummary,
# which the runs of dependent modules read to know this module's classes.

# The modules Name depends on, directly or not, through the NAME.Headers link libraries that unreal_module sets.
function(_unreal_collect_dependencies Name OutVar)
  set(Seen)
  set(Queue ${Name})
  while(Queue)
    list(POP_FRONT Queue Current)
    if(NOT TARGET ${Current}.Headers)
      continue()
    endif()
    get_target_property(Links ${Current}.Headers INTERFACE_LINK_LIBRARIES)
    if(NOT Links)
      continue()
    endif()
    foreach(Link ${Links})
      if(Link MATCHES "^(.+)\\.Headers$")
        set(Dep ${CMAKE_MATCH_1})
        if(NOT Dep IN_LIST Seen)
          list(APPEND Seen ${Dep})
          list(APPEND Queue ${Dep})
        endif()
      endif()
    endforeach()
  endwhile()
  set(${OutVar} ${Seen} PARENT_SCOPE)
endfunction()

function(unreal_generate_reflection Name Dir)
  file(GLOB_RECURSE Candidates CONFIGURE_DEPENDS ${Dir}/Public/*.h ${Dir}/Classes/*.h ${Dir}/Private/*.h)
  set(Headers)
  foreach(Header ${Candidates})
    file(STRINGS ${Header} Marks REGEX "^[ \t]*(UCLASS|UENUM)[ \t]*\\(")
    if(Marks)
      list(APPEND Headers ${Header})
    endif()
  endforeach()
  list(SORT Headers)

  set(GenDir ${CMAKE_CURRENT_BINARY_DIR}/Generated/${Name})
  set(Summary ${GenDir}/${Name}.uhtsummary)
  set(Sources ${GenDir}/${Name}.init.gen.cpp)
  set(Outputs ${Sources} ${Summary})
  foreach(Header ${Headers})
    get_filename_component(Stem ${Header} NAME_WE)
    list(APPEND Outputs ${GenDir}/${Stem}.generated.h ${GenDir}/${Stem}.gen.cpp)
    list(APPEND Sources ${GenDir}/${Stem}.gen.cpp)
  endforeach()

  _unreal_collect_dependencies(${Name} Dependencies)
  set(DependencyArgs)
  set(DependencyFiles)
  set(DependencyTargets)
  foreach(Dep ${Dependencies})
    get_property(DepSummary GLOBAL PROPERTY UNREAL_REFLECTION_SUMMARY_${Dep})
    if(DepSummary)
      list(APPEND DependencyArgs --dependency ${DepSummary})
      list(APPEND DependencyFiles ${DepSummary})
      list(APPEND DependencyTargets ${Dep}.Reflection)
    endif()
  endforeach()

  file(MAKE_DIRECTORY ${GenDir})
  add_custom_command(
    OUTPUT ${Outputs}
    COMMAND UnrealHeaderTool --module ${Name} --module-dir ${Dir} --output ${GenDir} --summary ${Summary}
            ${DependencyArgs} ${Headers}
    DEPENDS UnrealHeaderTool ${Headers} ${DependencyFiles}
    COMMENT "UnrealHeaderTool: reflection code of ${Name}"
    VERBATIM)
  add_custom_target(${Name}.Reflection DEPENDS ${Outputs})
  if(DependencyTargets)
    add_dependencies(${Name}.Reflection ${DependencyTargets})
  endif()

  # Whatever includes this module's headers needs their generated headers first.
  add_dependencies(${Name}.Headers ${Name}.Reflection)
  target_include_directories(${Name}.Headers INTERFACE ${GenDir})
  target_sources(${Name}.Objects PRIVATE ${Sources})
  set_property(GLOBAL PROPERTY UNREAL_REFLECTION_SUMMARY_${Name} ${Summary})
endfunction()
