#include "engine/animation/Animator.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <exception>
#include <utility>
#include <vector>

#include "engine/animation/AnimatedProperty.h"
#include "engine/animation/AnimationCurve.h"
#include "engine/core/Debug.h"
#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/loop/World.h"
#include "engine/loop/WorldReset.h"
#include "engine/reflection/TypeInfo.h"

namespace Engine {

namespace {

// A long frame over a very short looping state sends the events of at most this many runs.
constexpr int kMaxWrapsPerStep = 100;
// A step of a looping state covers at most this many runs (a speed of 1e30 or a run of 1e-30 s
// would otherwise move the playhead where adding one run no longer changes it).
constexpr double kMaxRunsPerStep = kMaxWrapsPerStep + 1;
// What a state's speed and run may be: further out, a step's arithmetic stops meaning anything.
constexpr float kMaxStateSpeed = 1000;
constexpr float kMinStateLength = 0.001f;

// The runs from kMin to kMax (both whole numbers), at most kMaxWrapsPerStep + 1; 0 when none.
int RunCount(double kMin, double kMax) {
    const double n = kMax - kMin + 1;
    if (!(n >= 1)) return 0;
    return n > kMaxWrapsPerStep + 1 ? kMaxWrapsPerStep + 1 : static_cast<int>(n);
}

constexpr std::string_view kNoController = "Animator is not playing an AnimatorController";

// std::floor of the small values a playhead holds, without the library call a step would make.
double Floor(double x) {
    if (!(std::fabs(x) < 4.0e15)) return std::floor(x);
    const double t = static_cast<double>(static_cast<int64_t>(x));
    return t > x ? t - 1 : t;
}
double Ceil(double x) {
    return -Floor(-x);
}

uint32_t Crc32(std::string_view text) {
    uint32_t crc = 0xFFFFFFFFu;
    for (unsigned char c : text) {
        crc ^= c;
        for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

}  // namespace

int Animator::StringToHash(std::string_view name) {
    return static_cast<int>(Crc32(name));
}

bool AnimatorStateInfo::IsName(std::string_view name) const {
    int hash = Animator::StringToHash(name);
    return hash == shortNameHash || hash == fullPathHash;
}

// ---------------------------------------------------------------- the controller as played

struct Animator::Runtime {
    struct Condition {
        int parameter;
        AnimatorConditionMode mode;
        float threshold;
    };
    struct Transition {
        int from;  // -1: any state
        int to;
        bool hasExitTime;
        float exitTime;
        bool canTransitionToSelf;
        std::vector<Condition> conditions;
    };
    struct State {
        std::string name;
        int shortHash;
        int fullHash;
        float length;
        bool loop;
        float speed;
        std::vector<AnimationEvent> events;
        // Per event, what a step reads: its normalised time, and where its name's receivers are
        // cached (npos: not looked up yet).
        struct EventStep {
            double at;
            size_t receiverSlot;
        };
        std::vector<EventStep> eventSteps;
        // A curve and the component it writes, found from `path` as of a hierarchy version.
        struct Curve {
            AnimationCurve curve;
            std::string path;
            std::string label;  // "type.property", for the log
            const AnimatedProperty* property;
            Ref<Component> target;
            uint64_t version = 0;
            bool warned = false;
        };
        std::vector<Curve> curves;
    };
    struct Layer {
        // The playhead first: a frame's step reads these and the transitions only.
        int current = -1;
        double normalized = 0;
        bool includeStart = true;  // the next advance also sends events at its start point
        bool pending = false;
        int pendingState = -1;
        float pendingTime = 0;
        // The current state's timing.
        float length = 0;
        float speed = 1;
        bool loop = false;
        bool hasEvents = false;
        bool hasCurves = false;
        // The current state's event when it has exactly one (else null), kept beside the playhead
        // so that a step sends it without reaching into the state.
        const AnimationEvent* loneEvent = nullptr;
        size_t* loneSlot = nullptr;  // its receiver slot
        double loneAt = 0;           // its normalised time
        // Of a looping state stepped forward: the run whose hit of the lone event comes next
        // (loneAt + loneNext lies past the playhead), while loneNextKnown.
        double loneNext = 0;
        bool loneNextKnown = false;
        // That event's receiver while its object had exactly one, as of loneVersion (the
        // hierarchy version; loneLife null: nothing kept): the receivers list's one entry.
        uint64_t loneVersion = 0;
        size_t loneIndex = 0;
        Component* loneComponent = nullptr;
        const ObjState* loneLife = nullptr;
        void* loneTarget = nullptr;
        const MethodInfo* loneMethod = nullptr;
        MethodArg loneArg;  // the event's parameter of the kind loneMethod takes
        std::vector<Transition> transitions;
        std::vector<State> states;
        std::string name;
        int defaultState = -1;
    };
    struct Parameter {
        std::string name;
        AnimatorControllerParameterType type;
        float f = 0;
        int i = 0;
        bool b = false;
    };

    struct Hit {
        double at;
        size_t index;
    };

    // The receivers of one event name on the animator's object as of a hierarchy version, which
    // moves whenever a component is added or removed anywhere: while it stands, each component
    // listed is still there, so its liveness and object address may be kept beside it.
    struct Receiver {
        size_t index;  // in the object's components
        Component* component;
        const ObjState* life;
        void* target;  // the component as its most derived type, as methods take it
        const MethodInfo* method;
    };
    struct Receivers {
        std::string name;
        uint64_t version = 0;
        std::vector<Receiver> list;
    };
    std::vector<Receivers> receivers;

    std::vector<Layer> layers;
    std::vector<Parameter> parameters;
    std::string asset;  // the controller's name, for the log
    std::vector<Hit> hits;  // scratch of SendEvents, kept for its capacity

    static void Enter(Layer& layer, int state, double normalized) {
        const State& s = layer.states[state];
        layer.current = state;
        layer.normalized = normalized;
        layer.includeStart = true;
        layer.length = s.length;
        layer.speed = s.speed;
        layer.loop = s.loop;
        layer.hasEvents = !s.events.empty();
        layer.hasCurves = !s.curves.empty();
        // The state's vectors keep their buffers for the runtime's life.
        State& mutableState = layer.states[state];
        const bool lone = mutableState.eventSteps.size() == 1;
        layer.loneEvent = lone ? &mutableState.events[0] : nullptr;
        layer.loneSlot = lone ? &mutableState.eventSteps[0].receiverSlot : nullptr;
        layer.loneAt = lone ? mutableState.eventSteps[0].at : 0;
        layer.loneNextKnown = false;
        layer.loneLife = nullptr;
    }

    static void SendLoneEvents(Animator& a, Layer& layer, double from, double to, bool includeStart,
                               unsigned generation);
    static void SendLoneEvent(Animator& a, Layer& layer);
    [[gnu::always_inline]] static inline bool SendLoneEventOnce(Animator& a, Layer& layer, double from,
                                                                double to, unsigned generation);
    static void SendToKept(Animator& a, Layer& layer, World& world);
    [[gnu::noinline]] static void SendPastKept(Animator& a, const Layer& layer, bool received);

    int FindState(const Layer& layer, int hash) const {
        for (size_t s = 0; s < layer.states.size(); ++s)
            if (layer.states[s].shortHash == hash || layer.states[s].fullHash == hash)
                return static_cast<int>(s);
        return -1;
    }
    static int FindByName(const Layer& layer, std::string_view name) {
        for (size_t s = 0; s < layer.states.size(); ++s)
            if (layer.states[s].name == name) return static_cast<int>(s);
        return -1;
    }
};

namespace {

using Runtime = Animator::Runtime;

std::string LayerName(const AnimatorControllerLayer& layer, size_t index) {
    if (!layer.name.empty()) return layer.name;
    return index == 0 ? std::string("Base Layer") : Format("Layer {0}", static_cast<int>(index));
}

bool ModeFits(AnimatorConditionMode mode, AnimatorControllerParameterType type) {
    const bool boolLike =
        type == AnimatorControllerParameterType::Bool || type == AnimatorControllerParameterType::Trigger;
    const bool known = mode == AnimatorConditionMode::If || mode == AnimatorConditionMode::IfNot ||
                       mode == AnimatorConditionMode::Greater || mode == AnimatorConditionMode::Less ||
                       mode == AnimatorConditionMode::Equals || mode == AnimatorConditionMode::NotEqual;
    if (!known) return false;
    const bool testsBool = mode == AnimatorConditionMode::If || mode == AnimatorConditionMode::IfNot;
    return testsBool == boolLike;
}

}  // namespace

// Builds the runtime view; content faults are logged and the faulty entry left out.
static std::shared_ptr<Runtime> Compile(const AnimatorController& c, const Object* context) {
    auto rt = std::make_shared<Runtime>();
    const std::string asset = c.name().empty() ? std::string("AnimatorController") : c.name();
    rt->asset = asset;
    for (const auto& p : c.parameters) {
        Runtime::Parameter v{p.name, p.type};
        v.f = p.defaultFloat;
        v.i = p.defaultInt;
        v.b = p.type == AnimatorControllerParameterType::Bool && p.defaultBool;
        rt->parameters.push_back(std::move(v));
    }
    auto findParameter = [&](std::string_view name) -> int {
        for (size_t i = 0; i < rt->parameters.size(); ++i)
            if (rt->parameters[i].name == name) return static_cast<int>(i);
        return -1;
    };
    for (size_t li = 0; li < c.layers.size(); ++li) {
        const auto& src = c.layers[li];
        Runtime::Layer layer;
        layer.name = LayerName(src, li);
        for (const auto& s : src.states) {
            if (Runtime::FindByName(layer, s.name) >= 0) {
                Debug::LogWarning(Format("{0}: layer '{1}' has two states named '{2}'; the first is used.",
                                         asset, layer.name, s.name),
                                  context);
                continue;
            }
            float length = s.length;
            if (!(length >= 0) || !std::isfinite(length)) {
                Debug::LogWarning(
                    Format("{0}: state '{1}' has the invalid length {2}; 0 is used.", asset, s.name, length),
                    context);
                length = 0;
            } else if (length > 0 && length < kMinStateLength) {
                Debug::LogError(Format("{0}: state '{1}': length {2} is shorter than {3} s; {3} is used.",
                                       asset, s.name, length, kMinStateLength),
                                context);
                length = kMinStateLength;
            }
            float speed = s.speed;
            if (!std::isfinite(speed) || std::fabs(speed) > kMaxStateSpeed) {
                const float used = std::isfinite(speed) ? std::copysign(kMaxStateSpeed, speed) : 1.0f;
                Debug::LogError(Format("{0}: state '{1}': speed {2} lies outside -{3} to {3}; {4} is used.",
                                       asset, s.name, speed, kMaxStateSpeed, used),
                                context);
                speed = used;
            }
            Runtime::State state{s.name,
                                 Animator::StringToHash(s.name),
                                 Animator::StringToHash(layer.name + "." + s.name),
                                 length,
                                 s.loop,
                                 speed,
                                 s.events,
                                 {},
                                 {}};
            for (auto& e : state.events)
                if (!(e.time >= 0 && e.time <= length)) {
                    Debug::LogWarning(
                        Format("{0}: event '{1}' of state '{2}' at {3} s lies outside the state; it is "
                               "moved inside.",
                               asset, e.functionName, s.name, e.time),
                        context);
                    e.time = std::isfinite(e.time) ? std::clamp(e.time, 0.0f, length) : 0.0f;
                }
            for (const auto& e : state.events)
                state.eventSteps.push_back(
                    {state.length > 0 ? e.time / state.length : 0.0, std::string::npos});
            for (const auto& c : s.curves) {
                const AnimatedProperty* property = FindAnimatedProperty(c.type, c.property);
                if (!property) {
                    Debug::LogWarning(Format("{0}: state '{1}' has a curve for the unknown property "
                                             "'{2}.{3}'; it is ignored.",
                                             asset, s.name, c.type, c.property),
                                      context);
                    continue;
                }
                state.curves.push_back(
                    {AnimationCurve(c.keys), c.path, c.type + "." + c.property, property, {}, 0, false});
            }
            layer.states.push_back(std::move(state));
        }
        if (!layer.states.empty()) {
            layer.defaultState = src.defaultState.empty() ? 0 : Runtime::FindByName(layer, src.defaultState);
            if (layer.defaultState < 0) {
                Debug::LogWarning(
                    Format("{0}: default state '{1}' of layer '{2}' does not exist; the first state is "
                           "used.",
                           asset, src.defaultState, layer.name),
                    context);
                layer.defaultState = 0;
            }
        }
        for (const auto& t : src.transitions) {
            Runtime::Transition tr{-1, -1, t.hasExitTime, t.exitTime, t.canTransitionToSelf, {}};
            bool ok = true;
            if (!t.IsFromAnyState()) {
                tr.from = Runtime::FindByName(layer, t.from);
                ok = tr.from >= 0;
            }
            tr.to = Runtime::FindByName(layer, t.to);
            ok = ok && tr.to >= 0;
            for (const auto& cond : t.conditions) {
                int p = findParameter(cond.parameter);
                if (p < 0 || !ModeFits(cond.mode, rt->parameters[p].type)) ok = false;
                tr.conditions.push_back({p, cond.mode, cond.threshold});
            }
            if (!t.hasExitTime && t.conditions.empty()) ok = false;
            if (!std::isfinite(tr.exitTime)) ok = false;
            if (!ok) {
                Debug::LogWarning(
                    Format("{0}: the transition '{1}' -> '{2}' of layer '{3}' names an unknown state or "
                           "parameter, tests a parameter in a way its type has not, or has "
                           "neither condition nor exit time; it is ignored.",
                           asset, t.from, t.to, layer.name),
                    context);
                continue;
            }
            layer.transitions.push_back(std::move(tr));
        }
        if (layer.defaultState >= 0) Runtime::Enter(layer, layer.defaultState, 0);
        rt->layers.push_back(std::move(layer));
    }
    return rt;
}

// ---------------------------------------------------------------- the per-frame evaluation

struct AnimatorLoop {
    std::vector<Animator*> animators;  // creation order; null where one has gone
    int holes = 0;
    bool hooked = false;

    static AnimatorLoop& Get() {
        static AnimatorLoop* loop = new AnimatorLoop();
        [[maybe_unused]] static const bool reset = WorldReset::Register([] { *loop = AnimatorLoop(); });
        return *loop;
    }

    void Add(Animator* a) {
        if (!hooked) {
            hooked = true;
            World::Get().AddHook(FramePhase::AfterUpdate, [this] { EvaluateAll(); });
        }
        a->m_listIndex = static_cast<int>(animators.size());
        animators.push_back(a);
    }
    void Remove(Animator* a) {
        if (a->m_listIndex < 0) return;
        animators[a->m_listIndex] = nullptr;
        a->m_listIndex = -1;
        ++holes;
    }
    void EvaluateAll() {
        const float dt = Time::deltaTime();
        size_t n = animators.size();  // animators made by a receiver start next frame
        for (size_t i = 0; i < n; ++i) {
            Animator* a = animators[i];
            if (!a || !a->IsAlive() || !a->isActiveAndEnabled()) continue;
            try {
                a->Update(dt);
            } catch (const std::exception& e) {
                Debug::LogException(e, a);
            }
        }
        if (holes == 0) return;
        size_t w = 0;
        for (Animator* a : animators) {
            if (!a) continue;
            a->m_listIndex = static_cast<int>(w);
            animators[w++] = a;
        }
        animators.resize(w);
        holes = 0;
    }
};

Animator::Animator() {
    AnimatorLoop::Get().Add(this);
}

Animator::~Animator() {
    AnimatorLoop::Get().Remove(this);
}

void Animator::SetRuntimeAnimatorController(std::shared_ptr<AnimatorController> controller) {
    ++m_generation;
    m_controller = std::move(controller);
    if (m_evaluating && m_runtime) m_retired.push_back(std::move(m_runtime));
    m_runtime = m_controller ? Compile(*m_controller, this) : nullptr;
}

void Animator::OnBecameInactive() {
    if (m_controller) SetRuntimeAnimatorController(m_controller);
}

bool Animator::CheckController() const {
    if (m_runtime) return true;
    Debug::LogWarning(kNoController, this);
    return false;
}

bool Animator::CheckLayer(int layerIndex) const {
    if (!CheckController()) return false;
    if (layerIndex >= 0 && layerIndex < static_cast<int>(m_runtime->layers.size())) return true;
    Debug::LogError(Format("Invalid Layer Index '{0}'", layerIndex), this);
    return false;
}

void Animator::Play(std::string_view stateName, int layer, float normalizedTime) {
    Play(StringToHash(stateName), layer, normalizedTime);
}

void Animator::Play(int stateNameHash, int layer, float normalizedTime) {
    if (!CheckController()) return;
    int layerIndex = -1;
    int state = -1;
    if (layer < 0) {
        for (size_t i = 0; i < m_runtime->layers.size() && state < 0; ++i) {
            state = m_runtime->FindState(m_runtime->layers[i], stateNameHash);
            layerIndex = static_cast<int>(i);
        }
    } else {
        if (!CheckLayer(layer)) return;
        layerIndex = layer;
        state = m_runtime->FindState(m_runtime->layers[layer], stateNameHash);
    }
    if (state < 0) {
        Debug::LogWarning("Animator.GotoState: State could not be found", this);
        return;
    }
    auto& l = m_runtime->layers[layerIndex];
    l.pending = true;
    l.pendingState = state;
    l.pendingTime = std::isnan(normalizedTime) ? 0.0f : normalizedTime;
}

int Animator::FindParameter(std::string_view name, AnimatorControllerParameterType type) const {
    if (!CheckController()) return -1;
    for (size_t i = 0; i < m_runtime->parameters.size(); ++i) {
        const auto& p = m_runtime->parameters[i];
        if (p.name != name) continue;
        bool boolLike =
            type == AnimatorControllerParameterType::Bool || type == AnimatorControllerParameterType::Trigger;
        bool pBoolLike = p.type == AnimatorControllerParameterType::Bool ||
                         p.type == AnimatorControllerParameterType::Trigger;
        if (p.type == type || (boolLike && pBoolLike)) return static_cast<int>(i);
    }
    Debug::LogWarning(Format("Parameter '{0}' does not exist.", name), this);
    return -1;
}

void Animator::SetTrigger(std::string_view name) {
    int i = FindParameter(name, AnimatorControllerParameterType::Trigger);
    if (i >= 0) m_runtime->parameters[i].b = true;
}
void Animator::ResetTrigger(std::string_view name) {
    int i = FindParameter(name, AnimatorControllerParameterType::Trigger);
    if (i >= 0) m_runtime->parameters[i].b = false;
}
void Animator::SetBool(std::string_view name, bool value) {
    int i = FindParameter(name, AnimatorControllerParameterType::Bool);
    if (i >= 0) m_runtime->parameters[i].b = value;
}
bool Animator::GetBool(std::string_view name) const {
    int i = FindParameter(name, AnimatorControllerParameterType::Bool);
    return i >= 0 && m_runtime->parameters[i].b;
}
void Animator::SetInteger(std::string_view name, int value) {
    int i = FindParameter(name, AnimatorControllerParameterType::Int);
    if (i >= 0) m_runtime->parameters[i].i = value;
}
int Animator::GetInteger(std::string_view name) const {
    int i = FindParameter(name, AnimatorControllerParameterType::Int);
    return i >= 0 ? m_runtime->parameters[i].i : 0;
}
void Animator::SetFloat(std::string_view name, float value) {
    int i = FindParameter(name, AnimatorControllerParameterType::Float);
    if (i >= 0) m_runtime->parameters[i].f = value;
}
float Animator::GetFloat(std::string_view name) const {
    int i = FindParameter(name, AnimatorControllerParameterType::Float);
    return i >= 0 ? m_runtime->parameters[i].f : 0.0f;
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layerIndex) const {
    AnimatorStateInfo info;
    if (!CheckLayer(layerIndex)) return info;
    const auto& l = m_runtime->layers[layerIndex];
    if (l.current < 0) return info;
    const auto& s = l.states[l.current];
    info.fullPathHash = s.fullHash;
    info.shortNameHash = s.shortHash;
    info.normalizedTime = static_cast<float>(l.normalized);
    info.length = s.length;
    info.speed = s.speed;
    info.loop = s.loop;
    return info;
}

bool Animator::HasState(int layerIndex, int stateId) const {
    if (!m_runtime || layerIndex < 0 || layerIndex >= static_cast<int>(m_runtime->layers.size()))
        return false;
    return m_runtime->FindState(m_runtime->layers[layerIndex], stateId) >= 0;
}

int Animator::layerCount() const {
    return m_runtime ? static_cast<int>(m_runtime->layers.size()) : 0;
}

std::string Animator::GetLayerName(int layerIndex) const {
    if (!CheckLayer(layerIndex)) return {};
    return m_runtime->layers[layerIndex].name;
}

void Animator::Update(float deltaTime) {
    if (m_evaluating || !m_runtime) return;
    if (!std::isfinite(deltaTime)) deltaTime = 0;
    const unsigned generation = m_generation;
    m_evaluating = true;
    m_calledOut = false;
    try {
        for (size_t i = 0; m_generation == generation && i < m_runtime->layers.size(); ++i) {
            StepLayer(static_cast<int>(i), deltaTime, generation);
            if (m_generation == generation && m_runtime->layers[i].hasCurves)
                ApplyCurves(static_cast<int>(i), generation);
        }
    } catch (...) {
        m_evaluating = false;
        m_retired.clear();
        throw;
    }
    m_evaluating = false;
    if (!m_retired.empty()) m_retired.clear();
}

void Animator::StepLayer(int layerIndex, float deltaTime, unsigned generation) {
    auto* l = &m_runtime->layers[layerIndex];
    if (l->current < 0) return;
    double from = l->normalized;
    double to = from;
    bool includeStart = l->includeStart;
    if (l->pending) {
        l->pending = false;
        bool keepTime = l->pendingState == l->current && std::isinf(l->pendingTime) && l->pendingTime < 0;
        if (!keepTime)
            Runtime::Enter(*l, l->pendingState,
                           std::isinf(l->pendingTime) && l->pendingTime < 0 ? 0.0 : l->pendingTime);
        from = to = l->normalized;
        includeStart = l->includeStart;
    } else {
        const double rate = static_cast<double>(deltaTime) * m_speed * l->speed;
        if (rate != 0 && std::isfinite(rate)) {
            if (l->length > 0) {
                double runs = rate / l->length;
                // A step longer than kMaxRunsPerStep runs of a looping state ends at the phase the
                // whole step would, that many runs on.
                if (l->loop && !(std::fabs(runs) <= kMaxRunsPerStep)) {
                    const double phase = std::isfinite(runs) ? std::fmod(std::fabs(runs), 1.0) : 0.0;
                    runs = std::copysign(kMaxRunsPerStep + phase, runs);
                }
                to = from + runs;
            } else
                to = rate > 0 ? std::max(from, 1.0) : std::min(from, 0.0);
            l->normalized = to;
            if (to != from) {
                l->includeStart = false;
                if (l->hasEvents) {
                    if (l->loneEvent) {
                        if (!Runtime::SendLoneEventOnce(*this, *l, from, to, generation))
                            Runtime::SendLoneEvents(*this, *l, from, to, includeStart, generation);
                    } else
                        SendEvents(layerIndex, l->current, from, to, includeStart, generation);
                    if (m_generation != generation) return;
                    l = &m_runtime->layers[layerIndex];
                }
            }
        }
    }
    if (!l->transitions.empty()) TryTransition(layerIndex, from, to, includeStart);
}

void Animator::SendEvents(int layerIndex, int stateIndex, double from, double to, bool includeStart,
                          unsigned generation) {
    // A receiver that assigns another controller retires this runtime: it lives until Update ends.
    Runtime* runtime = m_runtime.get();
    auto& state = runtime->layers[layerIndex].states[stateIndex];
    const bool forward = to > from;
    const double lo = forward ? from : to;
    const double hi = forward ? to : from;
    auto inWindow = [&](double x) {
        if (forward) return (includeStart ? x >= from : x > from) && x <= to;
        return (includeStart ? x <= from : x < from) && x >= to;
    };
    if (state.eventSteps.size() == 1) {
        // One event: its hits come in the step's direction as they are found.
        Runtime::State::EventStep& only = state.eventSteps[0];
        const AnimationEvent& event = state.events[0];
        const double p = only.at;
        if (!state.loop) {
            if (inWindow(p) && m_generation == generation && StillAlive()) SendEvent(event, only.receiverSlot);
            return;
        }
        double kMin = std::max(0.0, std::ceil(lo - p));
        double kMax = std::floor(hi - p);
        if (kMax - kMin > kMaxWrapsPerStep) {
            if (forward)
                kMin = kMax - kMaxWrapsPerStep;
            else
                kMax = kMin + kMaxWrapsPerStep;
        }
        for (int run = 0, runs = RunCount(kMin, kMax); run < runs; ++run) {
            const double k = forward ? kMin + run : kMax - run;
            if (!inWindow(p + k)) continue;
            if (m_generation != generation || !StillAlive()) return;
            SendEvent(event, only.receiverSlot);
        }
        return;
    }
    auto& hits = runtime->hits;
    hits.clear();
    for (size_t e = 0; e < state.eventSteps.size(); ++e) {
        const double p = state.eventSteps[e].at;
        if (!state.loop) {
            if (inWindow(p)) hits.push_back({p, e});
            continue;
        }
        double kMin = std::max(0.0, std::ceil(lo - p));
        double kMax = std::floor(hi - p);
        if (kMax - kMin > kMaxWrapsPerStep) {
            if (forward)
                kMin = kMax - kMaxWrapsPerStep;
            else
                kMax = kMin + kMaxWrapsPerStep;
        }
        for (int run = 0, runs = RunCount(kMin, kMax); run < runs; ++run)
            if (inWindow(p + kMin + run)) hits.push_back({p + kMin + run, e});
    }
    if (hits.size() > 1)
        std::sort(hits.begin(), hits.end(), [forward](const Runtime::Hit& a, const Runtime::Hit& b) {
            if (a.at != b.at) return forward ? a.at < b.at : a.at > b.at;
            return a.index < b.index;
        });
    for (const auto& h : hits) {
        if (m_generation != generation || !StillAlive()) return;
        SendEvent(state.events[h.index], state.eventSteps[h.index].receiverSlot);
    }
}

namespace {
// The world, which lives as long as the process: read without a call per event.
[[gnu::always_inline]] inline World& TheWorld() {
    static World& world = World::Get();
    return world;
}

// The event's parameter of the kind a method takes.
MethodArg ArgFor(const AnimationEvent& event, MethodArgKind kind) {
    MethodArg arg;
    switch (kind) {
        case MethodArgKind::String:
            arg = event.stringParameter;
            break;
        case MethodArgKind::Int:
            arg = event.intParameter;
            break;
        case MethodArgKind::Float:
            arg = event.floatParameter;
            break;
        case MethodArgKind::Bool:
            arg = event.intParameter != 0;
            break;
        case MethodArgKind::Object:
            arg =
                event.objectReferenceParameter ? std::any(event.objectReferenceParameter.get()) : std::any();
            break;
        case MethodArgKind::None:
            break;
    }
    return arg;
}

// Calls one receiver; what it throws is logged.
void Call(const MethodArg& arg, Component* c, void* target, const MethodInfo* method) {
    try {
        method->Invoke(target, arg);
    } catch (const std::exception& e) {
        Debug::LogException(e, c);
    }
}

void Deliver(const AnimationEvent& event, Component* c, void* target, const MethodInfo* method) {
    Call(ArgFor(event, method->ArgKind()), c, target, method);
}

const MethodInfo* ReceiverMethod(Component* c, std::string_view functionName) {
    const TypeInfo* type = FindType(typeid(*c));
    return type ? type->FindMethod(functionName) : nullptr;
}

// The event to every receiver among the object's components from `first` on, read by index: a
// receiver may add components (destruction waits for the end of the frame). True when any received it.
bool DeliverFrom(const GameObject& go, size_t first, const AnimationEvent& event) {
    bool received = false;
    const auto& components = go.Components();
    for (size_t i = first; i < components.size(); ++i) {
        Component* c = components[i].get();
        if (!c->IsAlive()) continue;
        const MethodInfo* method = ReceiverMethod(c, event.functionName);
        if (!method) continue;
        received = true;
        Deliver(event, c, dynamic_cast<void*>(c), method);
    }
    return received;
}

void WarnNoReceiver(const Animator& a, const AnimationEvent& event) {
    Debug::LogWarning(
        Format("AnimationEvent '{0}' has no receiver! Are you missing a component?", event.functionName), &a);
}
}  // namespace

void Animator::SendEvent(const AnimationEvent& event, size_t& receiverSlot) {
    GameObject* go = gameObject();
    if (!go) return;
    m_calledOut = true;
    World& world = World::Get();
    bool received = false;
    auto warnNoReceiver = [&] {
        Debug::LogWarning(
            Format("AnimationEvent '{0}' has no receiver! Are you missing a component?", event.functionName),
            this);
    };
    size_t next = 0;  // the first component not yet offered the event
    if (Runtime* rt = m_runtime.get()) {
        // The receivers found for this name, while no component was added or removed anywhere.
        const uint64_t version = world.HierarchyVersion();
        if (receiverSlot >= rt->receivers.size()) {
            auto it = std::find_if(rt->receivers.begin(), rt->receivers.end(),
                                   [&](const Runtime::Receivers& r) { return r.name == event.functionName; });
            if (it == rt->receivers.end()) {
                rt->receivers.push_back({event.functionName, 0, {}});
                it = rt->receivers.end() - 1;
            }
            receiverSlot = static_cast<size_t>(it - rt->receivers.begin());
        }
        Runtime::Receivers& r = rt->receivers[receiverSlot];
        if (r.version != version) {
            const auto& components = go->Components();
            r.list.clear();
            for (size_t i = 0; i < components.size(); ++i) {
                Component* c = components[i].get();
                if (!c->IsAlive()) continue;
                if (const MethodInfo* method = ReceiverMethod(c, event.functionName))
                    r.list.push_back({i, c, c->State().get(), dynamic_cast<void*>(c), method});
            }
            r.version = version;
        }
        bool changed = false;
        for (const Runtime::Receiver& receiver : r.list) {
            // A receiver that adds or removes components sends the rest the slow way.
            if (world.HierarchyVersion() != version) {
                changed = true;
                break;
            }
            next = receiver.index + 1;
            if (!receiver.life->alive) continue;
            received = true;
            Deliver(event, receiver.component, receiver.target, receiver.method);
        }
        // Unchanged, the object has no component the list did not look at.
        if (!changed && world.HierarchyVersion() == version) {
            if (!received) warnNoReceiver();
            return;
        }
    }
    if (!DeliverFrom(*go, next, event) && !received) warnNoReceiver();
}

// The current state's lone event over a step, as SendEvents sends it, from what the layer keeps.
void Runtime::SendLoneEvents(Animator& a, Layer& layer, double from, double to, bool includeStart,
                             unsigned generation) {
    const bool forward = to > from;
    const double lo = forward ? from : to;
    const double hi = forward ? to : from;
    auto inWindow = [&](double x) {
        if (forward) return (includeStart ? x >= from : x > from) && x <= to;
        return (includeStart ? x <= from : x < from) && x >= to;
    };
    const double p = layer.loneAt;
    if (!layer.loop) {
        if (inWindow(p) && a.m_generation == generation && a.StillAlive()) SendLoneEvent(a, layer);
        return;
    }
    if (forward) {
        // The playhead moves on from where the last step left it, so the next run to hit is kept
        // and most steps end at one comparison.
        auto started = [&](double k) { return includeStart ? p + k >= from : p + k > from; };
        if (!layer.loneNextKnown) {
            double k = std::max(0.0, Ceil(from - p));
            if (k > 0 && started(k - 1)) k -= 1;
            if (!started(k)) k += 1;
            layer.loneNext = k;
            layer.loneNextKnown = true;
        }
        double k = layer.loneNext;
        if (p + k > to) return;
        if (to - p - k > kMaxWrapsPerStep) {  // a long step: the last runs only
            const double kMax = Floor(to - p);
            if (kMax - k > kMaxWrapsPerStep) k = kMax - kMaxWrapsPerStep;
        }
        for (int run = 0; run <= kMaxWrapsPerStep && p + k <= to; ++run, k += 1) {
            layer.loneNext = k + 1;
            if (a.m_generation != generation || !a.StillAlive()) return;
            SendLoneEvent(a, layer);
        }
        layer.loneNext = k;
        return;
    }
    layer.loneNextKnown = false;  // a step back: found again when it goes forward
    double kMax = Floor(hi - p);
    if (kMax < 0) return;  // no run of the state reaches the event yet
    double kMin = std::max(0.0, Ceil(lo - p));
    if (kMax - kMin > kMaxWrapsPerStep) kMax = kMin + kMaxWrapsPerStep;
    for (int run = 0, runs = RunCount(kMin, kMax); run < runs; ++run) {
        if (!inWindow(p + kMax - run)) continue;
        if (a.m_generation != generation || !a.StillAlive()) return;
        SendLoneEvent(a, layer);
    }
}

// The lone event to the receiver the layer keeps, while the hierarchy version it was kept at stands.
inline void Runtime::SendToKept(Animator& a, Layer& layer, World& world) {
    const uint64_t version = layer.loneVersion;
    a.m_calledOut = true;
    bool received = false;
    if (layer.loneLife->alive) {
        received = true;
        Call(layer.loneArg, layer.loneComponent, layer.loneTarget, layer.loneMethod);
    }
    if (world.HierarchyVersion() != version) [[unlikely]]
        SendPastKept(a, layer, received);
    else if (!received)
        WarnNoReceiver(a, *layer.loneEvent);
}

// After the kept receiver added or removed components: the rest the slow way, as SendEvent does.
void Runtime::SendPastKept(Animator& a, const Layer& layer, bool received) {
    const AnimationEvent& event = *layer.loneEvent;
    if (!DeliverFrom(*a.gameObject(), layer.loneIndex + 1, event) && !received) WarnNoReceiver(a, event);
}

// The step a frame takes most: a looping state stepped forward from where the last step left it,
// over at most one hit of its lone event, whose receiver the layer keeps. It does what
// SendLoneEvents does then, in fewer steps; false (and nothing done) in any other case.
inline bool Runtime::SendLoneEventOnce(Animator& a, Layer& layer, double from, double to,
                                       unsigned generation) {
    if (!layer.loop || !layer.loneNextKnown || !(to > from) || !layer.loneLife) return false;
    const double p = layer.loneAt;
    const double k = layer.loneNext;
    if (p + k > to) return true;          // the next hit lies past this step
    if (p + (k + 1) <= to) return false;  // more than one
    World& world = TheWorld();
    if (layer.loneVersion != world.HierarchyVersion()) return false;
    layer.loneNext = k + 1;
    if (a.m_generation != generation || !a.StillAlive()) return true;
    SendToKept(a, layer, world);
    return true;
}

// SendEvent for the layer's lone event. While the hierarchy version the layer kept stands, its
// one receiver is called straight from the layer; otherwise SendEvent runs and the layer keeps
// what it found, when that is one receiver.
void Runtime::SendLoneEvent(Animator& a, Layer& layer) {
    World& world = TheWorld();
    const uint64_t version = world.HierarchyVersion();
    // A receiver is kept only once found on the animator's object, which a component keeps.
    if (layer.loneLife && layer.loneVersion == version && a.m_runtime) {
        SendToKept(a, layer, world);
        return;
    }
    if (!a.gameObject()) return;
    a.m_calledOut = true;
    const AnimationEvent& event = *layer.loneEvent;
    size_t& slot = *layer.loneSlot;
    a.SendEvent(event, slot);
    // Keep the receiver when the list SendEvent used still stands and holds exactly one.
    Runtime* rt = a.m_runtime.get();
    if (!rt || world.HierarchyVersion() != version || slot >= rt->receivers.size()) return;
    const Receivers& r = rt->receivers[slot];
    if (r.version != version || r.list.size() != 1) return;
    const Receiver& only = r.list[0];
    layer.loneVersion = version;
    layer.loneIndex = only.index;
    layer.loneComponent = only.component;
    layer.loneLife = only.life;
    layer.loneTarget = only.target;
    layer.loneMethod = only.method;
    layer.loneArg = ArgFor(event, only.method->ArgKind());
}

void Animator::ApplyCurves(int layerIndex, unsigned generation) {
    GameObject* go = gameObject();
    if (!go || !StillAlive()) return;
    m_calledOut = true;
    // A write that runs OnEnable may assign another controller: this one lives until Update ends.
    Runtime* rt = m_runtime.get();
    const Runtime::Layer& l = rt->layers[layerIndex];
    if (l.current < 0) return;
    auto& state = rt->layers[layerIndex].states[l.current];
    const double n = l.normalized;
    const double run = state.loop ? n - std::floor(n) : std::clamp(n, 0.0, 1.0);
    const float time = static_cast<float>(run * state.length);
    World& world = World::Get();
    for (auto& c : state.curves) {
        if (c.version != world.HierarchyVersion()) {
            c.version = world.HierarchyVersion();
            Transform* at = c.path.empty() ? go->transform() : go->transform()->Find(c.path);
            c.target = at ? c.property->find(at->gameObject()) : nullptr;
            if (!c.target && !c.warned) {
                c.warned = true;
                Debug::LogWarning(Format("{0}: state '{1}' animates '{2}' of '{3}', which is not there; the "
                                         "curve is skipped.",
                                         rt->asset, state.name, c.label, c.path),
                                  this);
            }
        }
        Component* target = c.target.get();
        if (!target) continue;
        c.property->apply(target, c.curve.Evaluate(time));
        if (m_generation != generation || !StillAlive()) return;
    }
}

bool Animator::TryTransition(int layerIndex, double from, double to, bool includeStart) {
    auto& l = m_runtime->layers[layerIndex];
    auto exitReached = [&](float exitTime) {
        if (!l.loop || exitTime >= 1) return to >= exitTime;
        double k = std::floor(to - exitTime);
        if (k < 0) return false;
        double at = k + exitTime;
        return at > from || (at == from && includeStart);
    };
    auto holds = [&](const Runtime::Condition& c) {
        const auto& p = m_runtime->parameters[c.parameter];
        const bool isFloat = p.type == AnimatorControllerParameterType::Float;
        const double value = isFloat ? p.f : p.i;
        switch (c.mode) {
            case AnimatorConditionMode::If:
                return p.b;
            case AnimatorConditionMode::IfNot:
                return !p.b;
            case AnimatorConditionMode::Greater:
                return value > c.threshold;
            case AnimatorConditionMode::Less:
                return value < c.threshold;
            case AnimatorConditionMode::Equals:
                return value == (isFloat ? c.threshold : std::trunc(c.threshold));
            case AnimatorConditionMode::NotEqual:
                return value != (isFloat ? c.threshold : std::trunc(c.threshold));
        }
        return false;
    };
    for (int pass = 0; pass < 2; ++pass) {
        for (const auto& t : l.transitions) {
            if (pass == 0 ? t.from != -1 : t.from != l.current) continue;
            if (t.from == -1 && t.to == l.current && !t.canTransitionToSelf) continue;
            if (t.hasExitTime && !exitReached(t.exitTime)) continue;
            if (!std::all_of(t.conditions.begin(), t.conditions.end(), holds)) continue;
            for (const auto& c : t.conditions) {
                auto& p = m_runtime->parameters[c.parameter];
                if (p.type == AnimatorControllerParameterType::Trigger) p.b = false;
            }
            Runtime::Enter(l, t.to, 0);
            return true;
        }
    }
    return false;
}

}  // namespace Engine

namespace Engine {

void Animator::Reflect(TypeBuilder<Animator>& t) {
    t.Field("runtimeAnimatorController", &Animator::m_controller);
    t.Field("speed", &Animator::m_speed);
}

}  // namespace Engine
