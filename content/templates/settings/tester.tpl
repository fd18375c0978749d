# A production build has no tester view.
node SettingsView
