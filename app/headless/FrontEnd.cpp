// placeholder until the headless front end lands
namespace frontend { void placeholder() {} }
