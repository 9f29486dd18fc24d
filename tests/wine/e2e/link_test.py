"""Game links as the shell hands them to the launcher: what is started, and how it ends."""

import os
import time

import wine_driver as wd
from wine_driver import LauncherTest

LINK = "tribes://10.0.0.1:28001/p=secret"
VOICE_JOIN = ("roger.exe", wd.VOICE_WIN, "6", "/join1 rw.cindermoor.example/1000128001 vortamb")
VOICE_SHUTDOWN = ("roger.exe", wd.VOICE_WIN, "1", "/shutdown")
GAME_CONNECT = ("tribes.exe", wd.GAME_WIN, "1", "+connect 10.0.0.1:28001 +password secret")
QUIT_SIZE = (350, 199)
QUIT_LABEL = (300, 184)  # inside "Click here to quit.": the label is (0, 176), 345 x 17
# A negative check (nothing more is started) gives the stand-ins this long to show up.
GRACE = 1.5


def recorded(path):
    """What the recording xdg-open wrote so far; "" before it ran."""
    if not os.path.exists(path):
        return ""
    with open(path, encoding="utf-8") as file:
        return file.read()


class LinkTest(LauncherTest):

    def quit_window(self, launcher):
        window = wd.wait_window(wd.MESSAGE_TITLE, launcher.pid, "the quit window")
        x, y, width, height = wd.geometry(window)
        self.assertEqual((width, height), QUIT_SIZE)
        return x, y

    def serve(self, settings, link=LINK):
        self.prepare(settings=dict({"TribesPath": wd.GAME_WIN}, **settings))
        launcher = self.start(link)
        return launcher, self.quit_window(launcher)

    def assert_log_stays(self, expected):
        time.sleep(GRACE)
        self.assertCountEqual(wd.read_log(self.log_win), expected)

    def test_first_run_starts_voice_client_and_game_then_quit_shuts_down(self):
        launcher, (x, y) = self.serve({})
        self.assertCountEqual(self.log_lines(2), [VOICE_JOIN, GAME_CONNECT])
        self.assertEqual(wd.find_windows(wd.MAIN_TITLE, launcher.pid), [])
        # Only the servers window needs Winsock and the list views: a served link loads neither.
        libraries = wd.loaded_libraries(launcher.pid)
        self.assertIn("user32.dll", libraries)
        self.assertNotIn("ws2_32.dll", libraries)
        self.assertNotIn("comctl32.dll", libraries)
        self.assertEqual(wd.settings().get("RogerWilcoLaunch"), "1")
        wd.Screenshot(save_as="quit-window.png")

        wd.click(x + QUIT_LABEL[0], y + QUIT_LABEL[1])
        launcher.wait_exit("the program to end after the quit click")
        self.assertEqual(self.log_lines(3)[2], VOICE_SHUTDOWN)
        self.assert_log_stays([VOICE_JOIN, GAME_CONNECT, VOICE_SHUTDOWN])

    def test_enter_answers_the_quit_window_as_its_click(self):
        launcher, _ = self.serve({})
        self.assertCountEqual(self.log_lines(2), [VOICE_JOIN, GAME_CONNECT])
        wd.key("Return")  # no window given: the quit window has the focus since it showed
        launcher.wait_exit("the program to end after Enter")
        self.assertEqual(self.log_lines(3)[2], VOICE_SHUTDOWN)

    def serve_url_client(self, scheme, settings):
        """Serves LINK with a voice client that joins by SCHEME:// links, found through its
        desktop entry; returns the URL the Linux desktop's opener got. The quit click then
        ends the launcher and starts nothing."""
        xdg_log = wd.host_path(self.log_win) + ".xdg-open"
        self.prepare(settings=dict({"TribesPath": wd.GAME_WIN, "UseTWRW": "0"}, **settings))
        launcher = self.start(LINK, env=wd.recording_opener_env(xdg_log, scheme))
        x, y = self.quit_window(launcher)
        self.assertEqual(self.log_lines(1), [GAME_CONNECT])
        url = wd.wait_for(lambda: recorded(xdg_log), "the link handed to xdg-open")
        wd.click(x + QUIT_LABEL[0], y + QUIT_LABEL[1])
        launcher.wait_exit("the program to end after the quit click")
        self.assert_log_stays([GAME_CONNECT])
        return url

    def test_mumble_gets_its_link_the_game_starts_and_quit_leaves_the_voice_alone(self):
        url = self.serve_url_client("mumble", {
            "VoiceClient": "Mumble", "VoiceName": "Zoë@home", "Server": "voice.example:7000",
            "Channel": "Clan/Team #1", "Password": "a:b"})
        self.assertEqual(url, "mumble://Zo%C3%AB%40home:a%3Ab@voice.example:7000/"
                              "Clan/Team%20%231?version=1.2.0\n")

    # No TeamSpeak client can be installed here (Debian has none): the recording opener stands
    # in for it behind a desktop entry for x-scheme-handler/ts3server.
    def test_teamspeak_gets_its_link_the_game_starts_and_quit_leaves_the_voice_alone(self):
        url = self.serve_url_client("ts3server", {
            "VoiceClient": "TeamSpeak", "VoiceName": "Zoë", "Server": "[2001:db8::7]",
            "Channel": "Clan/Team #1", "Password": "a&password=b"})
        self.assertEqual(url, "ts3server://[2001:db8::7]?port=9987&nickname=Zo%C3%AB"
                              "&password=a%26password%3Db&channel=Clan/Team%20%231\n")

    def test_own_server_without_launch_starts_only_the_game(self):
        launcher, (x, y) = self.serve(
            {"RogerWilcoLaunch": "0", "UseTWRW": "0", "Server": "srv"},
            "tribes://Host.example:1/pr=demo")
        self.assertEqual(self.log_lines(1), [
            ("tribes.exe", wd.GAME_WIN, "1", "+connect Host.example:1 +password demo +record")])
        wd.click(x + QUIT_LABEL[0], y + QUIT_LABEL[1])
        launcher.wait_exit("the program to end after the quit click")
        self.assert_log_stays([self.log_lines(1)[0]])

    def test_quit_keeps_to_the_launch_setting_this_run_started_with(self):
        launcher, (x, y) = self.serve({"RogerWilcoLaunch": "0"})
        self.assertEqual(self.log_lines(1), [GAME_CONNECT])
        # Another run of the program ticks the box meanwhile: this run started no voice
        # client, so it shuts none down.
        wd.reg_import(["[" + wd.SETTINGS_KEY + "]", '"RogerWilcoLaunch"="1"'])
        wd.click(x + QUIT_LABEL[0], y + QUIT_LABEL[1])
        launcher.wait_exit("the program to end after the quit click")
        self.assert_log_stays([GAME_CONNECT])

    def test_invalid_links_show_a_message_and_start_nothing(self):
        cases = [
            # A blank through the shell's road reaches the launcher as part of the link.
            ("tribes://10.0.0.1:28001/p=x +exec evil.cs", True),
            ("tribes://h:1/p=+quit", False),
            ("tribes://10.0.0.1:28001", False),
        ]
        for number, (link, through_shell) in enumerate(cases):
            with self.subTest(link=link):
                self.prepare(settings={"TribesPath": wd.GAME_WIN, "Installed": "1"})
                if through_shell:
                    wd.reg_import([
                        "[" + wd.CLASS_KEY + "]", '@="URL: Tribes Protocol"', '"URL Protocol"=""',
                        "[" + wd.CLASS_KEY + r"\shell\open\command]",
                        "@=" + wd.reg_string(wd.LAUNCHER_WIN + " %1")])
                self.start(link, through_shell=through_shell)
                message = wd.wait_window(wd.MESSAGE_TITLE, what="the link's message box")
                pid = wd.window_pid(message)
                wd.Screenshot(save_as=f"invalid-link-{number}.png")
                self.assertNotEqual(wd.geometry(message)[2:], QUIT_SIZE)
                self.assertEqual(wd.find_windows(wd.MAIN_TITLE), [])
                wd.key("Return", message)
                wd.wait_for(lambda: wd.process_ended(pid), "the program to end")
                self.assert_log_stays([])

    def test_link_without_game_folder_opens_the_locator(self):
        self.prepare()
        launcher = self.start(LINK)
        wd.wait_window(wd.LOCATOR_TITLE, launcher.pid)
        message = wd.wait_window(wd.MESSAGE_TITLE, launcher.pid, "the message")
        wd.Screenshot(save_as="link-without-game-folder.png")
        self.assertNotEqual(wd.geometry(message)[2:], QUIT_SIZE)
        wd.key("Return", message)
        wd.wait_window_gone(wd.MESSAGE_TITLE, launcher.pid)
        self.assertTrue(wd.find_windows(wd.LOCATOR_TITLE, launcher.pid))
        self.assertTrue(launcher.running())
        self.assert_log_stays([])


if __name__ == "__main__":
    wd.main()
